/*
 * Requests a rewarded video and reports the outcome together with the reward it was asked for. A
 * refusal is answered inside Execute; otherwise the command holds itself until the promise
 * resolves or fails, and either handler sends the result and lets go.
 */
#include "publishing/ads/ShowRewardedAdsCommand.h"

#include "engine/Console.h"
#include "foundation/text/Format.h"
#include "publishing/ads/AdAudienceGate.h"

namespace publishing {

namespace {
constexpr const char* kName = "ShowRewardedAdsCommand";
}

void ShowRewardedAdsCommand::Execute() {
    eng::Console::Log(std::string(kName) + " Attempting to show Rewarded Ads");
    if (!AdsAllowedForAudience(audience, kName) || !rewardedAds->IsAdReady()) {
        // Returns before Retain, so there is no matching Release here.
        rewardedAdResultSignal->Dispatch(false, reward);
        return;
    }
    Retain();
    // Both outcomes need a handler, because each must balance the Retain above.
    rewardedAds->ShowAd().Then(
        [this](bool watched) { HandleAdResult(watched); },
        [this](std::exception_ptr error) { HandleAdFailure(ioc::Describe(error)); });
}

void ShowRewardedAdsCommand::HandleAdResult(bool watched) {
    eng::Console::Log(foundation::Format("{0}.HandleAdResult - Ad Watched:{1}, Reward:{2}", kName,
                                         watched ? "True" : "False", reward.ToString()));
    rewardedAdResultSignal->Dispatch(watched, reward);
    Release();  // last use of this command
}

void ShowRewardedAdsCommand::HandleAdFailure(const std::string& error) {
    eng::Console::Log(std::string(kName) + " failed to show ad:" + error);
    // A failed show counts as unwatched, so the result handler grants nothing.
    rewardedAdResultSignal->Dispatch(false, reward);
    Release();  // last use of this command
}

}  // namespace publishing
