#pragma once
// The framework's rate-us service over the SDK's rate-us logic, with an on/off switch that lives
// in memory only (on again at the next start). While off it never asks and leaves the SDK's
// points alone.
#include <memory>

#include "kernel/interfaces/IPublisherServices.h"
#include "publishing/rateus/YoxaRateUsService.h"
#include "publishing/yoxa/SdkServiceSlot.h"

namespace publishing {

class RateUsService : public kernel::IRateUsService {
public:
    SdkServiceSlot<IYoxaRateUs> rateUs{"YoxaRateUsService"};

    template <class I>
    void Inject(I&) {}

    bool SmallSatisfactionPointReached() override;
    bool LargeSatisfactionPointReached() override;
    bool ShouldShowRateUs() override;
    void Show(bool userAction) override;
    void DialogResultEvent(kernel::RateUsDialogResult result, bool never, bool userAction) override;
    void SetActive(bool active) override { serviceActive = active; }
    [[nodiscard]] bool NeverShow() { return !ShouldShowRateUs(); }

    bool serviceActive = true;
};

}  // namespace publishing
