#pragma once
// One rewarded-video request for the injected reward; it always ends with exactly one
// RewardedAdResultSignal: false at once when no video is ready or no age is known yet, else the
// video's outcome (false when the show failed).
#include <memory>

#include "kernel/interfaces/IAdServices.h"
#include "kernel/interfaces/IAudience.h"
#include "platform/ioc/Command.h"
#include "publishing/ads/AdSignals.h"

namespace publishing {

class ShowRewardedAdsCommand : public ioc::Command {
public:
    economy::GameElementData reward;  // the signal's payload
    std::shared_ptr<kernel::IRewardedAds> rewardedAds;
    std::shared_ptr<RewardedAdResultSignal> rewardedAdResultSignal;
    std::shared_ptr<kernel::IAudience> audience;

    template <class I>
    void Inject(I& in) {
        in(reward);
        in(rewardedAds);
        in(rewardedAdResultSignal);
        in.Optional(audience);
    }

    void Execute() override;
    void HandleAdResult(bool watched);

private:
    void HandleAdFailure(const std::string& error);
};

}  // namespace publishing
