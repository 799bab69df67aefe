/*
 * Runs interstitials as routines and handles one rewarded video at a time for lockable items. An
 * interstitial is requested by signal, and its routine polls flags that listeners on the shown and
 * done signals set. A rewarded request stays pending from RequesetRV until RewardResultEvent, and
 * updateRvStatusSignal tells listeners to look at the state again.
 */
#include "publishing/ads/QuibAdsControl.h"

#include <chrono>
#include <memory>
#include <utility>

#include "engine/Console.h"

namespace publishing {

namespace {
// Results are matched by pointer, so null is replaced before the listeners and the request use it;
// a result naming SceneTransitions would never equal null.
const kernel::ApplicationLocation* OrSceneTransitions(const kernel::ApplicationLocation* location) {
    return location ? location : kernel::ApplicationLocation::SceneTransitions;
}

struct InterstitialFlags {
    bool shown = false;
    bool done = false;
};

// The interstitial routine's listeners: each hears results until one of its own location comes
// (a result of another location leaves it listening), and both go when the routine ends.
class InterstitialWait {
public:
    InterstitialWait(std::shared_ptr<InterstitialShownSignal> shownSignal,
                     std::shared_ptr<InterstitialDoneSignal> doneSignal,
                     const kernel::ApplicationLocation* location)
        : shownSignal_(std::move(shownSignal)), doneSignal_(std::move(doneSignal)) {
        // The listeners share ownership of the flags, but hold the signal as a raw pointer: a
        // shared one stored inside the signal's own listener would keep the signal alive in a
        // cycle. The address of each flag is the listener's key, unique to this wait.
        auto flags = flags_;
        shownSignal_->AddListener(
            [flags, location, signal = shownSignal_.get()](const kernel::LocationResult& r) {
                if (r.location != location) return;
                flags->shown = r.success;
                signal->RemoveListeners(&flags->shown);
            },
            &flags_->shown);
        doneSignal_->AddListener(
            [flags, location, signal = doneSignal_.get()](const kernel::LocationResult& r) {
                if (r.location != location) return;
                flags->done = true;
                signal->RemoveListeners(&flags->done);
            },
            &flags_->done);
    }
    // The wait lives in the routine's frame, so this also runs when the routine is destroyed
    // halfway.
    ~InterstitialWait() {
        shownSignal_->RemoveListeners(&flags_->shown);
        doneSignal_->RemoveListeners(&flags_->done);
    }
    InterstitialWait(const InterstitialWait&) = delete;
    InterstitialWait& operator=(const InterstitialWait&) = delete;
    InterstitialFlags& Flags() { return *flags_; }

private:
    std::shared_ptr<InterstitialShownSignal> shownSignal_;
    std::shared_ptr<InterstitialDoneSignal> doneSignal_;
    std::shared_ptr<InterstitialFlags> flags_ = std::make_shared<InterstitialFlags>();
};
}  // namespace

void QuibAdsControl::OnRegister() {
    GameView::OnRegister();
    // A focus gain with no loss before it then measures from registration, not from the clock's
    // zero point.
    m_LoseFocusTime = eng::WallClock::Now();
}

void QuibAdsControl::AddListeners() {
    GameView::AddListeners();
    rewardedAdReadySignal->AddListener(this, &QuibAdsControl::RewardAdReady);
    rewardedAdResultSignal->AddListener(this, &QuibAdsControl::RewardResultEvent);
}

void QuibAdsControl::RemoveListeners() {
    rewardedAdReadySignal->RemoveListeners(this);
    rewardedAdResultSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

bool QuibAdsControl::CanShowInterstitial(const kernel::ApplicationLocation* location) {
    // Without a record model there is no ad-free period. During the first-time flow a duration of
    // 2 refuses, while 3 goes on to the readiness check.
    if (globalRecordModel && !globalRecordModel->FirstTimeFlowOver() &&
        globalRecordModel->GameDuration() < kFirstFlowAdFreeMinutes)
        return false;
    return locationManager->IsReady(location);
}

eng::Routine QuibAdsControl::ShowInterstitial(std::function<void()> onShown,
                                              std::function<void()> onDone) {
    return ShowInterstitial(nullptr, std::move(onShown), std::move(onDone));
}

eng::Routine QuibAdsControl::ShowInterstitial(const kernel::ApplicationLocation* location,
                                              std::function<void()> onShown,
                                              std::function<void()> onDone) {
    location = OrSceneTransitions(location);
    if (!CanShowInterstitial(location)) {
        if (onDone) onDone();
        co_return;
    }
    // The listeners must exist before the dispatch, or a result sent from within it would be lost.
    InterstitialWait wait(interstitialShownSignal, interstitialDoneSignal, location);
    InterstitialFlags& flags = wait.Flags();
    eng::Console::LogWarning("Test : Interstitial Start !!!");
    requestInterstitialSignal->Dispatch(location);
    while (true) {
        co_yield eng::EndOfFrame{};
        // Shown is tested before done, so onShown still comes first when both results arrive in
        // the same frame. Only a done result for this location ends the loop.
        if (flags.shown) {
            flags.shown = false;
            if (onShown) onShown();
        }
        if (flags.done) {
            co_yield nullptr;
            if (onDone) onDone();
            co_return;
        }
    }
}

eng::Routine QuibAdsControl::showInterstitial(std::function<void(bool, bool)> onFinished) {
    return showInterstitial(nullptr, std::move(onFinished));
}

eng::Routine QuibAdsControl::showInterstitial(const kernel::ApplicationLocation* location,
                                              std::function<void(bool, bool)> onFinished) {
    // Shared, because the inner routine's callbacks write the flags while this one is suspended. A
    // refused interstitial ends as onFinished(true, false), since onDone is called even then.
    auto flags = std::make_shared<InterstitialFlags>();
    eng::Routine inner = ShowInterstitial(
        location, [flags] { flags->shown = true; }, [flags] { flags->done = true; });
    co_yield std::move(inner);
    if (onFinished) onFinished(flags->done, flags->shown);
}

bool QuibAdsControl::RVReady() {
    // Asks rewardedAds once at most; RewardAdReady keeps the answer current, and if it came first
    // the question is skipped.
    if (!m_IsRVStateInited) {
        m_IsRVReady = rewardedAds->IsAdReady();
        m_IsRVStateInited = true;
    }
    return m_IsRVReady;
}

bool QuibAdsControl::IsRVRequesting() {
    // The frame of a result still counts as requesting: a result in frame 500 gives true through
    // 500 and false from 501.
    return pending_ || m_RVResultFrameCount >= eng::Time::FrameCount();
}

bool QuibAdsControl::RequesetRV(kit::IQuibLockableStateControl* control) {
    if (!control || !RVReady() || pending_) return false;
    // The weak reference needs a Behaviour, so a control that is not one is refused before any
    // state changes.
    auto* owner = dynamic_cast<eng::Behaviour*>(control);
    if (!owner) {
        eng::Console::LogError("QuibAdsControl.RequesetRV - the control is no scene component");
        return false;
    }
    // Set before the dispatch, so a result that comes back from within it finds its item.
    pending_ = true;
    m_RequestingStateControl = control;
    pendingOwner_ = eng::Ref<eng::Behaviour>(owner);
    requestRewardedAdsSignal->Dispatch(
        economy::GameElementData(economy::GameElementType::State, control->GetRVKey(), 0));
    return true;
}

void QuibAdsControl::RewardResultEvent(bool watched, const economy::GameElementData& reward) {
    m_RVResultFrameCount = eng::Time::FrameCount();
    if (pending_) {
        // Tested before the raw control pointer is used, which dangles once its owner is gone.
        if (!pendingOwner_) {
            eng::Console::LogWarning(
                "QuibAdsControl.RewardResultEvent - the item that asked is gone, nothing unlocked");
        } else if (watched && reward.key == m_RequestingStateControl->GetRVKey()) {
            m_RequestingStateControl->OnRvReleased();
        }
        // Any result ends the request, unlocked or not, so that the next RequesetRV can pass.
        pending_ = false;
        m_RequestingStateControl = nullptr;
        pendingOwner_.Reset();
    }
    updateRvStatusSignal->Dispatch();
}

void QuibAdsControl::RewardAdReady(bool ready) {
    m_IsRVReady = ready;
    m_IsRVStateInited = true;
    // While a request is pending the update waits; RewardResultEvent sends it.
    if (!pending_) updateRvStatusSignal->Dispatch();
}

void QuibAdsControl::OnAppFocus(bool focused) {
    const auto now = eng::WallClock::Now();
    if (!focused) {
        m_LoseFocusTime = now;
        return;
    }
    // Counted in fractional minutes: 4.5 or exactly 5 away keeps the unlocks, 5.5 clears them.
    const std::chrono::duration<double, std::ratio<60>> away = now - m_LoseFocusTime;
    if (away.count() <= kRvReleaseAbsenceMinutes) return;
    if (globalData) globalData->ClearRvRelease();
    updateRvStatusSignal->Dispatch();
}

bool QuibAdsControl::IsMoreAppsReady() {
    return locationManager->IsReady(kernel::ApplicationLocation::MoreApps);
}

void QuibAdsControl::showMoreApps() { requestAppShelfSignal->Dispatch(); }

}  // namespace publishing
