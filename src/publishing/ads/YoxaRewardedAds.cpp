#include "publishing/ads/YoxaRewardedAds.h"

#include "publishing/qxp/QxPAds.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace publishing {

namespace {
void ToHub(const char* method) {
    if (YoxaEventSystem* hub = YoxaEventSystem::Instance()) (void)hub->Deliver(method, "");
}
void PauseMusic(bool pause) {
    if (YoxaEventSystem* hub = YoxaEventSystem::Instance())
        hub->PauseGameMusicEventNotification(YoxaEventSystem::kPlayingMusic, pause,
                                             YoxaEventSystem::kRewardedAds);
}
}  // namespace

YoxaRewardedAds::~YoxaRewardedAds() { QxPRewardedAds::ReadyEvent().Unsubscribe(readyId_); }

bool YoxaRewardedAds::Setup() {
    if (readyId_ == 0) {
        readyId_ = QxPRewardedAds::ReadyEvent().Subscribe(
            [](bool ready) { ToHub(ready ? "OnRewardedAdIsReady" : "OnRewardedAdIsNotReady"); });
    }
    // A native side that reports the ending to the hub itself also ends the playing state.
    hub_.Clear();
    if (YoxaEventSystem* hub = hub_.Hub())
        hub_.Listen(hub->onRewardedAdDidClosedWithResultEvent, [this](bool) { OnHubClosed(); });
    return true;
}

bool YoxaRewardedAds::IsAdReady() { return QxPRewardedAds::IsReady(); }

bool YoxaRewardedAds::ShowAd() {
    PauseMusic(true);
    const bool shown =
        QxPRewardedAds::Show("yoxa", [this](bool shouldReward) { OnResult(shouldReward); });
    isAdPlaying = shown;
    if (shown) {
        ToHub("OnRewardedAdWillShow");
    } else {
        PauseMusic(false);
    }
    return shown;
}

void YoxaRewardedAds::OnResult(bool shouldReward) {
    ToHub("OnRewardedAdDidClose");
    isAdPlaying = false;
    ToHub(shouldReward ? "OnRewardedAdShouldReward" : "OnRewardedAdShouldNotReward");
}

void YoxaRewardedAds::OnHubClosed() { isAdPlaying = false; }

}  // namespace publishing
