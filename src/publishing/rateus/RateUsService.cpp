#include "publishing/rateus/RateUsService.h"

#include "engine/Console.h"
#include "publishing/yoxa/YOXAMgr.h"

namespace publishing {

void RateUsService::Init() {
    if (!rateUs)
        rateUs = std::dynamic_pointer_cast<IYoxaRateUs>(
            YOXAMgr::Instance().GetService("YoxaRateUsService"));
    if (!rateUs) eng::Console::LogWarning("RateUsService - no rate-us service, never asking");
}

bool RateUsService::SmallSatisfactionPointReached() {
    return rateUs && rateUs->SmallSatisfactionPointReached();
}

bool RateUsService::LargeSatisfactionPointReached() {
    return rateUs && rateUs->LargeSatisfactionPointReached();
}

bool RateUsService::ShouldShowRateUs() {
    return serviceActive && rateUs && rateUs->ShouldShowRateUs();
}

void RateUsService::Show(bool userAction) {
    if (rateUs) rateUs->Show(userAction);
}

void RateUsService::DialogResultEvent(kernel::RateUsDialogResult result, bool never,
                                      bool userAction) {
    if (!rateUs) return;
    if (result == kernel::RateUsDialogResult::Rate) rateUs->Show(userAction);
    if (never) rateUs->NeverShow();
}

}  // namespace publishing
