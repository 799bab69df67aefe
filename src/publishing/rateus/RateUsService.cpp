/*
 * Passes the framework's rate-us calls on to the SDK service held in the slot, answering false or
 * doing nothing while the slot is empty.
 */
#include "publishing/rateus/RateUsService.h"

namespace publishing {

bool RateUsService::SmallSatisfactionPointReached() {
    IYoxaRateUs* sdk = rateUs.Get();
    return sdk && sdk->SmallSatisfactionPointReached();
}

bool RateUsService::LargeSatisfactionPointReached() {
    IYoxaRateUs* sdk = rateUs.Get();
    return sdk && sdk->LargeSatisfactionPointReached();
}

bool RateUsService::ShouldShowRateUs() {
    // Returns before the SDK is asked, since a yes from there also puts its points back to 0.
    if (!serviceActive) return false;
    IYoxaRateUs* sdk = rateUs.Get();
    return sdk && sdk->ShouldShowRateUs();
}

void RateUsService::Show(bool userAction) {
    if (IYoxaRateUs* sdk = rateUs.Get()) sdk->Show(userAction);
}

void RateUsService::DialogResultEvent(kernel::RateUsDialogResult result, bool never,
                                      bool userAction) {
    IYoxaRateUs* sdk = rateUs.Get();
    if (!sdk) return;
    if (result == kernel::RateUsDialogResult::Rate) sdk->Show(userAction);
    // Comes after Show(), so Rate with never set opens the page first.
    if (never) sdk->NeverShow();
}

}  // namespace publishing
