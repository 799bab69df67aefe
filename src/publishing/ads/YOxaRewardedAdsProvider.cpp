#include "publishing/ads/YOxaRewardedAdsProvider.h"

#include "engine/Console.h"

namespace publishing {

namespace {
std::string TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void YOxaRewardedAdsProvider::Init() {
    if (YoxaEventSystem* hub = hub_.Hub()) {
        hub_.Listen(hub->onRewardedAdIsReadyEvent,
                    [this] { rewardedAdReadySignal->Dispatch(true); });
        hub_.Listen(hub->onRewardedAdIsNotReadyEvent,
                    [this] { rewardedAdReadySignal->Dispatch(false); });
        hub_.Listen(hub->onRewardedAdWillShowEvent,
                    [this] { rewardedAdWillShowSignal->Dispatch(); });
        hub_.Listen(hub->onRewardedAdDidClosedWithResultEvent,
                    [this](bool watched) { OnClosedWithResult(watched); });
    }
}

bool YOxaRewardedAdsProvider::IsAdReady() {
    IYoxaRewardedAds* service = rewardedService.Get();
    return service && service->IsAdReady();
}

bool YOxaRewardedAdsProvider::IsAdPlaying() {
    IYoxaRewardedAds* service = rewardedService.Get();
    const bool playing = service && service->IsAdPlaying();
    eng::Console::Log("YOxaRewardedAdsProvider.IsAdPlaying:" + TrueFalse(playing));
    return playing;
}

ioc::Promise<bool> YOxaRewardedAdsProvider::ShowAd() {
    eng::Console::Log("YOxaRewardedAdsProvider.ShowAd");
    ioc::Promise<bool> promise;
    IYoxaRewardedAds* service = rewardedService.Get();
    if (outstanding_ || (service && service->IsAdPlaying())) {
        eng::Console::LogWarning(std::string("YOxaRewardedAdsProvider.ShowAd - ") + kPlayingError);
        promise.Reject(kPlayingError);
        return promise;
    }
    outstanding_ = promise;
    const bool shown = service && service->ShowAd();
    // A refusal normally comes back through the close callback; one that does not leaves the
    // request open for ever unless it ends here.
    if (!shown && outstanding_ && outstanding_->IsPending()) {
        eng::Console::LogWarning(
            "YOxaRewardedAdsProvider.ShowAd - the video did not start, ending not watched");
        outstanding_.reset();
        promise.Resolve(false);
    }
    return promise;
}

void YOxaRewardedAdsProvider::OnClosedWithResult(bool watched) {
    if (!outstanding_) {
        eng::Console::LogWarning(
            "YOxaRewardedAdsProvider.onRewardedAdDidClosedWithResultEvent - no show outstanding, "
            "dropped (watched:" +
            TrueFalse(watched) + ")");
        return;
    }
    eng::Console::Log("YOxaRewardedAdsProvider.onRewardedAdDidClosedWithResultEvent - Ad watched:" +
                      TrueFalse(watched));
    rewardedAdClosedSignal->Dispatch(watched);
    ioc::Promise<bool> settled = *outstanding_;
    outstanding_.reset();
    settled.Resolve(watched);
}

}  // namespace publishing
