// The kit's ad gate: the interstitial routine's callbacks, rewarded requests for lockable items
// (one at a time, the result's frame included, the unlock handed only to a live item of the
// key), the readiness cache, and the absence rule by the wall clock.
#include <gtest/gtest.h>

#include <chrono>

#include "AdsFixture.h"
#include "engine/Time.h"
#include "kit/core/KitSignals.h"
#include "kit/lockable/IQuibLockableStateControl.h"
#include "kit/records/QuibGlobalData.h"
#include "publishing/ads/QuibAdsControl.h"

namespace adstest {
namespace {

using kernel::ApplicationLocation;

// Counts how often readiness is asked, which lets a test tell a cached answer from a fresh one.
// Its ShowAd records nothing, as the tests watch the request signal instead.
class FixedRewardedAds : public kernel::IRewardedAds {
public:
    ioc::Promise<bool> ShowAd() override { return {}; }
    bool IsAdReady() override {
        ++readyAsked;
        return ready;
    }
    bool IsAdPlaying() override { return false; }
    bool ready = true;
    int readyAsked = 0;
};

// A lockable item: its key, and the unlocks it was handed.
class LockedItem : public eng::Behaviour, public kit::IQuibLockableStateControl {
public:
    std::string GetRVKey() override { return key; }
    // Counts instead of setting a flag, so an unlock handed over twice would show as 2.
    void OnRvReleased() override { ++released; }
    std::string key;
    int released = 0;
};

// Counts the calls to clear and does not pass them to the base class, so nothing is really
// cleared.
class ClearingGlobalData : public kit::QuibGlobalData {
public:
    void ClearRvRelease() override { ++cleared; }
    int cleared = 0;
};

class AdsControl : public AdsFixture {
protected:
    // The fakes are bound and the listeners added before the control exists, so it finds them when
    // it is created. The frame at the end lets it start before a test's body runs.
    AdsControl() {
        Injection().Bind<kernel::IRewardedAds>().ToValue(
            std::static_pointer_cast<kernel::IRewardedAds>(ads));
        Injection().Bind<kit::QuibGlobalData>().ToValue(
            std::static_pointer_cast<kit::QuibGlobalData>(globalData));
        // The listener takes the place of the command that would show a video: requests are
        // recorded, no video starts, and a test sends the outcome itself through Result.
        Get<publishing::RequestRewardedAdsSignal>()->AddListener(
            [this](const economy::GameElementData& reward) { requests.push_back(reward); });
        Get<kit::UpdateRvStatusSignal>()->AddListener([this] { ++refreshes; });
        eng::SceneObject* object = eng::SceneObject::Create("AdsControl");
        object->GetTransform().SetParent(&Host().GetTransform());
        control = object->AddComponent<publishing::QuibAdsControl>();
        engine.RunFrames(1);
    }
    // Makes a new object on every call, even for a key used before, so several live items can
    // carry the same key.
    LockedItem& Item(const std::string& key) {
        auto* item = eng::SceneObject::Create(key)->AddComponent<LockedItem>();
        item->key = key;
        return *item;
    }
    // Builds the reward in the same form as the control's request, of type State with a value of
    // 0, so that the key is what decides whether it matches.
    void Result(bool watched, const std::string& key) {
        Get<publishing::RewardedAdResultSignal>()->Dispatch(
            watched, economy::GameElementData(economy::GameElementType::State, key, 0));
    }

    std::shared_ptr<FixedRewardedAds> ads = std::make_shared<FixedRewardedAds>();
    std::shared_ptr<ClearingGlobalData> globalData = std::make_shared<ClearingGlobalData>();
    publishing::QuibAdsControl* control = nullptr;
    std::vector<economy::GameElementData> requests;
    int refreshes = 0;
};

TEST_F(AdsControl, TheInterstitialRoutineCallsOnShownOnlyForAShownAdAndOnDoneExactlyOnce) {
    struct Case {
        const char* what;
        bool ready;
        bool success;  // the show's answer, when the location was ready
        bool shown;
    };
    // Traced for the second row: the location is ready, the answer is true and onShown runs once,
    // then the close brings onDone. In the third row the answer is false, so onDone comes without
    // a close.
    const Case cases[] = {
        {"not ready: onDone that frame, no onShown", false, false, false},
        {"shown: onShown, then onDone at its close", true, true, true},
        {"the show failed: onDone only", true, false, false},
    };
    for (const Case& c : cases) {
        locations->handles.clear();
        locations->ready[ApplicationLocation::SceneTransitions] = c.ready;
        int shownCalls = 0, doneCalls = 0;
        const int frame = eng::Time::FrameCount();
        // The routine runs up to its first wait inside StartRoutine. That is why the row that is
        // not ready can expect onDone without running a frame.
        Host().GetComponent<ContextHost>()->StartRoutine(
            control->ShowInterstitial([&] { ++shownCalls; }, [&] { ++doneCalls; }));
        if (!c.ready) {
            EXPECT_EQ(doneCalls, 1) << c.what;
            EXPECT_EQ(eng::Time::FrameCount(), frame) << c.what;
            EXPECT_TRUE(locations->handles.empty()) << c.what;
        } else {
            ASSERT_EQ(locations->handles.size(), 1u) << c.what;
            locations->handles[0]->Answer(c.success);
            // These frames give the routine time to see the answer. The count is checked before
            // the close, so onShown is proved not to wait for it.
            engine.RunFrames(2);
            EXPECT_EQ(shownCalls, c.shown ? 1 : 0) << c.what;
            if (c.success) {
                // While the ad is still open onDone has to hold back, as the caller would
                // otherwise carry on underneath it.
                EXPECT_EQ(doneCalls, 0) << c.what;
                locations->handles[0]->Close();
            }
            engine.RunFrames(3);
        }
        EXPECT_EQ(shownCalls, c.shown ? 1 : 0) << c.what;
        EXPECT_EQ(doneCalls, 1) << c.what;
    }
}

TEST_F(AdsControl, TheInterstitialRoutineWaitsThroughResultsOfOtherLocations) {
    locations->handles.clear();
    locations->ready[ApplicationLocation::SceneTransitions] = true;
    // The number of listeners before the routine starts is the baseline, since others may be
    // listening to this signal already.
    const std::size_t listening = Get<publishing::InterstitialDoneSignal>()->ListenerCount();
    int shownCalls = 0, doneCalls = 0;
    Host().GetComponent<ContextHost>()->StartRoutine(
        control->ShowInterstitial([&] { ++shownCalls; }, [&] { ++doneCalls; }));
    ASSERT_EQ(locations->handles.size(), 1u);
    kernel::LocationResult other;
    other.location = ApplicationLocation::MoreApps;
    // The foreign result is a success, so its location is the only reason for the routine to
    // ignore it.
    other.success = true;
    Get<publishing::InterstitialShownSignal>()->Dispatch(other);
    Get<publishing::InterstitialDoneSignal>()->Dispatch(other);
    engine.RunFrames(3);
    // Neither count can be negative, so a sum of 0 means that neither callback ran.
    EXPECT_EQ(shownCalls + doneCalls, 0);
    locations->handles[0]->Answer(true);
    // The answer and the close arrive with no frame between them. The routine has to remember the
    // first, or onShown would be lost.
    locations->handles[0]->Close();
    engine.RunFrames(3);
    EXPECT_EQ(shownCalls, 1);
    EXPECT_EQ(doneCalls, 1);
    // The routine has ended and listens no more.
    EXPECT_EQ(Get<publishing::InterstitialDoneSignal>()->ListenerCount(), listening);
}

TEST_F(AdsControl, OneRewardedRequestAtATimeAndTheTapInTheResultsFrameIsRefused) {
    LockedItem& dress = Item("dress");
    LockedItem& shoes = Item("shoes");
    EXPECT_TRUE(control->RequesetRV(&dress));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, economy::GameElementType::State);
    EXPECT_EQ(requests[0].key, "dress");
    EXPECT_EQ(requests[0].value, 0);
    EXPECT_TRUE(control->IsRVRequesting());
    EXPECT_FALSE(control->RequesetRV(&shoes)) << "the second item's tap while one is pending";
    // Availability drops while pending: the cache follows, the labels wait for the result.
    const int before = refreshes;
    Get<publishing::RewardedAdReadySignal>()->Dispatch(false);
    EXPECT_EQ(refreshes, before);
    EXPECT_FALSE(control->RVReady());
    // Readiness is restored because the request for the shoes at the end would otherwise be
    // refused for want of a video.
    Get<publishing::RewardedAdReadySignal>()->Dispatch(true);
    Result(true, "dress");
    EXPECT_EQ(dress.released, 1);
    EXPECT_EQ(shoes.released, 0);
    EXPECT_EQ(refreshes, before + 1);
    // An item's tap asks this first, so the tap that closed the video starts nothing.
    EXPECT_TRUE(control->IsRVRequesting()) << "the frame of the result";
    // The request is released by the passing of a frame, not by the result itself, so the next
    // item can ask from here on.
    engine.RunFrames(1);
    EXPECT_FALSE(control->IsRVRequesting());
    EXPECT_TRUE(control->RequesetRV(&shoes));
}

TEST_F(AdsControl, AResultUnlocksOnlyAWatchedVideoOfTheLiveItemThatAsked) {
    struct Case {
        const char* what;
        bool watched;
        const char* resultKey;
        bool destroyItem;
        int released;
    };
    // An unlock needs a watched video, the key that was asked for and an item that still exists.
    // Rows two to four each break one of these, so nothing is released.
    const Case cases[] = {
        {"watched, same key", true, "dress", false, 1},
        {"closed early", false, "dress", false, 0},
        {"another key", true, "shoes", false, 0},
        {"the item went before the result", true, "dress", true, 0},
    };
    for (const Case& c : cases) {
        // A new item is made for every row. Earlier ones with the same key may still be alive, and
        // the unlock must go to the one that asked.
        LockedItem& dress = Item("dress");
        ASSERT_TRUE(control->RequesetRV(&dress)) << c.what;
        // Points into the item itself, so it must not be read once the item is destroyed. The
        // check below skips that row, and the log line after the loop covers it.
        int* released = &dress.released;
        const int before = *released;
        if (c.destroyItem) {
            eng::SceneObject::Destroy(dress.Owner());
            engine.RunFrames(1);
        }
        Result(c.watched, c.resultKey);
        if (!c.destroyItem) {
            EXPECT_EQ(*released - before, c.released) << c.what;
        }
        // Every result ends the request, even one for another key or for a vanished item. If it
        // did not, one odd result would block all later requests.
        EXPECT_EQ(control->IsRVRequesting(), true) << c.what;  // this frame only
        engine.RunFrames(1);
        EXPECT_FALSE(control->IsRVRequesting()) << c.what;
    }
    EXPECT_TRUE(Logged("the item that asked is gone, nothing unlocked"));
    // A result with nothing pending only refreshes.
    const int before = refreshes;
    // Nobody is waiting, so no item is unlocked, but the labels are still told to refresh.
    Result(true, "dress");
    EXPECT_EQ(refreshes, before + 1);
}

TEST_F(AdsControl, NoVideoReadyRefusesTheRequestAndTheAnswerIsCachedUntilASignal) {
    ads->ready = false;
    LockedItem& dress = Item("dress");
    EXPECT_FALSE(control->RequesetRV(&dress));
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(control->RVReady());
    // RequesetRV asked once and RVReady reused the answer. A total of 1 also shows that the
    // control did not ask during the frame run by the fixture.
    EXPECT_EQ(ads->readyAsked, 1);
    ads->ready = true;
    EXPECT_FALSE(control->RVReady()) << "cached";
    // The signal carries the new state, so the cache is updated without asking the provider and
    // the count stays at 1.
    Get<publishing::RewardedAdReadySignal>()->Dispatch(true);
    EXPECT_TRUE(control->RVReady());
    EXPECT_EQ(ads->readyAsked, 1);
}

TEST_F(AdsControl, RewardedUnlocksAreForgottenAfterMoreThanFiveMinutesAway) {
    struct Case {
        const char* what;
        std::chrono::seconds away;
        int cleared;
    };
    // The limit itself still counts as a short absence: 300 seconds clears nothing and 301 does.
    const Case cases[] = {
        {"away 5:00", std::chrono::seconds(300), 0},
        {"away 5:01", std::chrono::seconds(301), 1},
    };
    for (const Case& c : cases) {
        globalData->cleared = 0;
        const int before = refreshes;
        control->OnAppFocus(false);
        // Moves the wall clock without running a frame, so an absence measured in frames or engine
        // time would come out as zero here.
        eng::WallClock::SetVirtualEpoch(eng::WallClock::VirtualEpoch() + c.away);
        control->OnAppFocus(true);
        EXPECT_EQ(globalData->cleared, c.cleared) << c.what;
        // A refresh goes out exactly when the unlocks were cleared, so the same number serves for
        // both counts.
        EXPECT_EQ(refreshes - before, c.cleared) << c.what;
    }
}

TEST_F(AdsControl, MoreAppsAsksTheLocationAndOpensTheStandBySignal) {
    int shelves = 0;
    Get<publishing::RequestAppShelfSignal>()->AddListener([&] { ++shelves; });
    EXPECT_FALSE(control->IsMoreAppsReady());
    locations->ready[ApplicationLocation::MoreApps] = true;
    // No signal came between the two answers, so this one is asked of the location every time,
    // unlike the readiness of the rewarded videos.
    EXPECT_TRUE(control->IsMoreAppsReady());
    control->showMoreApps();
    EXPECT_EQ(shelves, 1);
}

}  // namespace
}  // namespace adstest
