#pragma once
// The kit's single front to the publisher's ads, a view of the game context on the kit's main
// controller. It gates interstitials between scenes (none during the first-time flow's first 3
// minutes of play, otherwise whenever the location is ready) and runs them as routines for the
// scene switch; it mediates rewarded videos for lockable items, handing the unlock back to the
// item that asked (held weakly: an item gone before the result unlocks nothing); it forgets the
// rewarded unlocks after more than 5 minutes away by the wall clock; and it answers the kit's
// more-apps button.
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "engine/Time.h"
#include "kernel/interfaces/IAdServices.h"
#include "kernel/interfaces/ILocationManager.h"
#include "kit/core/IQuibAdsControl.h"
#include "kit/core/KitSignals.h"
#include "kit/lockable/IQuibLockableStateControl.h"
#include "kit/records/QuibGlobalData.h"
#include "kit/records/QuibGlobalRecordModel.h"
#include "presentation/views/GameView.h"
#include "publishing/ads/AdSignals.h"

namespace publishing {

class QuibAdsControl : public presentation::GameView, public kit::IQuibAdsControl {
public:
    static constexpr int kFirstFlowAdFreeMinutes = 3;
    static constexpr double kRvReleaseAbsenceMinutes = 5.0;

    std::shared_ptr<kernel::ILocationManager> locationManager;
    std::shared_ptr<kernel::IRewardedAds> rewardedAds;
    std::shared_ptr<RequestInterstitialSignal> requestInterstitialSignal;
    std::shared_ptr<InterstitialShownSignal> interstitialShownSignal;
    std::shared_ptr<InterstitialDoneSignal> interstitialDoneSignal;
    std::shared_ptr<RewardedAdReadySignal> rewardedAdReadySignal;
    std::shared_ptr<RequestRewardedAdsSignal> requestRewardedAdsSignal;
    std::shared_ptr<RewardedAdResultSignal> rewardedAdResultSignal;
    std::shared_ptr<RequestAppShelfSignal> requestAppShelfSignal;
    std::shared_ptr<kit::UpdateRvStatusSignal> updateRvStatusSignal;
    std::shared_ptr<kit::QuibGlobalRecordModel> globalRecordModel;
    std::shared_ptr<kit::QuibGlobalData> globalData;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(locationManager);
        in(rewardedAds);
        in(requestInterstitialSignal);
        in(interstitialShownSignal);
        in(interstitialDoneSignal);
        in(rewardedAdReadySignal);
        in(requestRewardedAdsSignal);
        in(rewardedAdResultSignal);
        in(requestAppShelfSignal);
        in(updateRvStatusSignal);
        in.Optional(globalRecordModel);
        in.Optional(globalData);
    }

    [[nodiscard]] bool CanShowInterstitial(const kernel::ApplicationLocation* location);
    [[nodiscard]] bool GetInsterstitialEnable(const kernel::ApplicationLocation* location) {
        return CanShowInterstitial(location);
    }
    // onShown only when the ad showed, before onDone; onDone exactly once, at once when refused.
    eng::Routine ShowInterstitial(std::function<void()> onShown,
                                  std::function<void()> onDone) override;
    eng::Routine ShowInterstitial(const kernel::ApplicationLocation* location,
                                  std::function<void()> onShown, std::function<void()> onDone);
    // onFinished(isDone, isShown) once at the end.
    eng::Routine showInterstitial(std::function<void(bool, bool)> onFinished);
    eng::Routine showInterstitial(const kernel::ApplicationLocation* location,
                                  std::function<void(bool, bool)> onFinished);

    bool RVReady() override;
    bool IsRVRequesting() override;
    bool RequesetRV(kit::IQuibLockableStateControl* control) override;

    [[nodiscard]] bool IsMoreAppsReady();
    void showMoreApps();

    void RewardAdReady(bool ready);
    void RewardResultEvent(bool watched, const economy::GameElementData& reward);
    void OnAppFocus(bool focused) override;

    eng::WallClock::TimePoint m_LoseFocusTime{};

protected:
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // A request stays pending until its result, even when its item has gone meanwhile.
    bool pending_ = false;
    // The item whose video is outstanding: its interface, valid only while its owner lives.
    kit::IQuibLockableStateControl* m_RequestingStateControl = nullptr;
    eng::Ref<eng::Behaviour> pendingOwner_;
    bool m_IsRVReady = false;
    bool m_IsRVStateInited = false;
    int m_RVResultFrameCount = -1;
};

}  // namespace publishing
