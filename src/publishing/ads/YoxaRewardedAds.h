#pragma once
// The publishing SDK's rewarded-video service over the plug-in layer's rewarded source. It
// reports to the event hub by method name: readiness changes, the show, and for every ended video
// its close and its reward decision (the hub pairs the two, in either order).
#include "kernel/tasks/Event.h"
#include "publishing/ads/HubListeners.h"
#include "publishing/yoxa/IYoxaServiceManager.h"

namespace publishing {

class IYoxaRewardedAds : public IYoxaSetupService {
public:
    virtual bool ShowAd() = 0;
    virtual bool IsAdReady() = 0;
    virtual bool IsAdPlaying() = 0;
    virtual void* GetImplementation() { return nullptr; }
};

class YoxaRewardedAds : public IYoxaRewardedAds {
public:
    explicit YoxaRewardedAds(IYoxaServiceManager& manager) : manager_(manager) {}
    ~YoxaRewardedAds() override;

    bool Setup() override;
    // False when the native side refused or is missing; the video's end reaches the hub only when
    // a video actually started or the native side reported its refusal.
    bool ShowAd() override;
    bool IsAdReady() override;
    bool IsAdPlaying() override { return isAdPlaying; }

    bool isAdPlaying = false;

private:
    void OnResult(bool shouldReward);
    void OnHubClosed();

    IYoxaServiceManager& manager_;
    kernel::Event<bool>::Id readyId_ = 0;
    HubListeners hub_;
};

}  // namespace publishing
