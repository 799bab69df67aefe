#pragma once
// The framework's rewarded videos over the SDK's rewarded service: hub events become the rewarded
// signals, and each accepted ShowAd gets a promise settled by that video's closed-with-result
// event. A ShowAd while a video is outstanding gets its own failed promise and leaves the playing
// video's requester alone; a closed-with-result event with no show outstanding is dropped (it
// would otherwise settle the next request early, a reward without a video); a show the SDK
// answers false without any callback ends not watched.
#include <memory>
#include <optional>

#include "kernel/interfaces/IAdServices.h"
#include "publishing/ads/AdSignals.h"
#include "publishing/ads/HubListeners.h"
#include "publishing/ads/YoxaRewardedAds.h"
#include "publishing/yoxa/SdkServiceSlot.h"

namespace publishing {

class YOxaRewardedAdsProvider : public kernel::IRewardedAds {
public:
    static constexpr const char* kPlayingError =
        "Attempted to show a rewarded video while a video is playing";

    std::shared_ptr<RewardedAdReadySignal> rewardedAdReadySignal;
    std::shared_ptr<RewardedAdWillShowSignal> rewardedAdWillShowSignal;
    std::shared_ptr<RewardedAdClosedSignal> rewardedAdClosedSignal;
    SdkServiceSlot<IYoxaRewardedAds> rewardedService{"YoxaRewardedAds"};

    template <class I>
    void Inject(I& in) {
        in(rewardedAdReadySignal);
        in(rewardedAdWillShowSignal);
        in(rewardedAdClosedSignal);
    }
    void PostConstruct() { Init(); }
    void Init();

    ioc::Promise<bool> ShowAd() override;
    bool IsAdReady() override;
    bool IsAdPlaying() override;

private:
    void OnClosedWithResult(bool watched);

    HubListeners hub_;
    // The promise of the show in progress; empty while none is.
    std::optional<ioc::Promise<bool>> outstanding_;
};

}  // namespace publishing
