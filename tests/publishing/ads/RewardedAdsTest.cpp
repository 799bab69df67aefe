// Rewarded videos: the provider's one promise per accepted show, whatever order the native side
// reports the close and the decision in, and its refusals of stray or overlapping events; the
// request command's one result; the SDK service against the stand-in native side.
#include <gtest/gtest.h>

#include <optional>

#include "AdsFixture.h"
#include "engine/Time.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/ads/ShowRewardedAdsCommand.h"
#include "publishing/ads/YOxaRewardedAdsProvider.h"
#include "publishing/ads/YoxaRewardedAds.h"
#include "publishing/yoxa/YOXAMgr.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace adstest {
namespace {

using publishing::YoxaEventSystem;

// The SDK's rewarded service as a script: it accepts or refuses a show, and a refusal may or may
// not report its end through the hub first.
class ScriptedRewarded : public publishing::IYoxaRewardedAds {
public:
    bool Setup() override { return true; }
    // A reported refusal arrives through the hub while this call is still running, so the provider
    // hears of the end before it learns that the show was refused. After an accepted show, playing
    // stays true until a test clears it.
    bool ShowAd() override {
        ++shows;
        if (!accept && reportRefusal) {
            YoxaEventSystem::Instance()->OnRewardedAdDidClose();
            YoxaEventSystem::Instance()->OnRewardedAdShouldNotReward();
        }
        playing = accept;
        return accept;
    }
    bool IsAdReady() override { return ready; }
    bool IsAdPlaying() override { return playing; }

    bool ready = true, accept = true, reportRefusal = true, playing = false;
    int shows = 0;
};

// What a promise of bool came to.
struct Outcome {
    // Counting shows a promise that settles twice, which a flag would hide. The value stays empty
    // when the promise fails, so a failure cannot be taken for a false.
    int settled = 0;
    std::optional<bool> value;
    std::string error;
};

class Rewarded : public AdsFixture {
protected:
    // The provider is filled by hand instead of by injection, so its signals and service have to
    // be set before Init.
    Rewarded() {
        provider.rewardedAdReadySignal = Get<publishing::RewardedAdReadySignal>();
        provider.rewardedAdWillShowSignal = Get<publishing::RewardedAdWillShowSignal>();
        provider.rewardedAdClosedSignal = Get<publishing::RewardedAdClosedSignal>();
        provider.rewardedService.service = service;
        provider.Init();
        provider.rewardedAdClosedSignal->AddListener(
            [this](bool watched) { closedSignals.push_back(watched); });
    }
    // Both handlers share ownership of the outcome, so it stays valid if the promise settles after
    // the caller has let go of it. A show that ends at once has already been counted when this
    // returns.
    std::shared_ptr<Outcome> Show() {
        auto outcome = std::make_shared<Outcome>();
        provider.ShowAd().Then(
            [outcome](bool watched) {
                ++outcome->settled;
                outcome->value = watched;
            },
            [outcome](std::exception_ptr error) {
                ++outcome->settled;
                outcome->error = ioc::Describe(error);
            });
        return outcome;
    }
    // Delivers an event by its method name, the way a message from the native side arrives, and
    // drops the return value.
    static void Hub(const char* method) { (void)YoxaEventSystem::Instance()->Deliver(method, ""); }

    std::shared_ptr<ScriptedRewarded> service = std::make_shared<ScriptedRewarded>();
    publishing::YOxaRewardedAdsProvider provider;
    std::vector<bool> closedSignals;
};

TEST_F(Rewarded, ACloseBeforeOrAfterTheDecisionSettlesTheShowOnceWithTheDecision) {
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        bool watched;
    };
    // The close and the decision are two halves of one ending, and either may come first. In the
    // first row the close leaves the promise pending, and the reward then settles it as true.
    const Case cases[] = {
        {"close, then reward", "OnRewardedAdDidClose", "OnRewardedAdShouldReward", true},
        {"reward, then close", "OnRewardedAdShouldReward", "OnRewardedAdDidClose", true},
        {"close, then no reward", "OnRewardedAdDidClose", "OnRewardedAdShouldNotReward", false},
        {"no reward, then close", "OnRewardedAdShouldNotReward", "OnRewardedAdDidClose", false},
    };
    for (const Case& c : cases) {
        closedSignals.clear();
        auto outcome = Show();
        Hub("OnRewardedAdWillShow");
        Hub(c.first);
        // One half is not enough. Settling on the close alone would have to guess the decision,
        // and settling on the decision alone would end the show while the video is still open.
        EXPECT_EQ(outcome->settled, 0) << c.what;
        Hub(c.second);
        // The script does not stop playing by itself, and the next row's show would otherwise meet
        // a video that is still running.
        service->playing = false;
        EXPECT_EQ(outcome->settled, 1) << c.what;
        EXPECT_EQ(outcome->value, c.watched) << c.what;
        // The closed signal carries the decision too, so even when the close comes first it cannot
        // go out before the decision is known.
        EXPECT_EQ(closedSignals, std::vector<bool>{c.watched}) << c.what;
        // The native side repeats itself: nothing is outstanding, so nothing settles.
        Hub("OnRewardedAdDidClose");
        Hub("OnRewardedAdShouldReward");
        EXPECT_EQ(outcome->settled, 1) << c.what;
        EXPECT_EQ(closedSignals.size(), 1u) << c.what;
    }
    EXPECT_TRUE(Logged("no show outstanding, dropped"));
}

TEST_F(Rewarded, ASecondShowWhilePlayingFailsAloneAndThePlayingVideoKeepsItsReward) {
    auto first = Show();
    auto second = Show();
    EXPECT_EQ(second->settled, 1);
    EXPECT_EQ(second->error, publishing::YOxaRewardedAdsProvider::kPlayingError);
    EXPECT_EQ(first->settled, 0);
    // The second request is turned away by the provider and never reaches the SDK.
    EXPECT_EQ(service->shows, 1);
    Hub("OnRewardedAdDidClose");
    Hub("OnRewardedAdShouldReward");
    // Failing the second request must leave the first one's promise in place, or the player would
    // lose the reward for the video being watched.
    EXPECT_EQ(first->value, true);
}

TEST_F(Rewarded, AStrayCloseWithNoShowDoesNotSettleTheNextRequestEarly) {
    // A complete ending, with a reward, arrives before anything is requested. If the provider
    // remembered it, the next show would settle at once as watched.
    Hub("OnRewardedAdDidClose");
    Hub("OnRewardedAdShouldReward");
    auto outcome = Show();
    EXPECT_EQ(outcome->settled, 0);
    EXPECT_TRUE(closedSignals.empty());
    Hub("OnRewardedAdWillShow");
    Hub("OnRewardedAdDidClose");
    Hub("OnRewardedAdShouldNotReward");
    // The show ends with its own decision of no reward, not with the stray reward from before.
    EXPECT_EQ(outcome->value, false);
}

TEST_F(Rewarded, ARefusedShowEndsNotWatchedOnceWithOrWithoutTheSdksCallback) {
    for (const bool reported : {true, false}) {
        service->accept = false;
        service->reportRefusal = reported;
        auto outcome = Show();
        // When the refusal is reported, the end reaches the provider twice, once through the hub
        // inside ShowAd and once as the false it returns, and must settle the promise once.
        // Without the report, the returned false has to do it alone.
        EXPECT_EQ(outcome->settled, 1) << reported;
        EXPECT_EQ(outcome->value, false) << reported;
        EXPECT_EQ(Show()->settled, 1) << "the next request is not refused as overlapping";
    }
}

TEST_F(Rewarded, TheRequestCommandGivesExactlyOneResultForTheRewardItCarries) {
    // The provider is a member of the fixture, which destroys it, so this pointer gets a deleter
    // that does nothing.
    Injection().Bind<kernel::IRewardedAds>().ToValue(
        std::shared_ptr<kernel::IRewardedAds>(&provider, [](kernel::IRewardedAds*) {}));
    context->Commands()
        .Bind<publishing::RequestRewardedAdsSignal>()
        .To<publishing::ShowRewardedAdsCommand>();
    std::vector<std::pair<bool, economy::GameElementData>> results;
    // The reward arrives by reference and is copied into the list, so it can be checked after the
    // dispatch has ended.
    Get<publishing::RewardedAdResultSignal>()->AddListener(
        [&](bool watched, const economy::GameElementData& reward) {
            results.emplace_back(watched, reward);
        });
    const economy::GameElementData coins(economy::GameElementType::Currency, "coins", 5);
    struct Case {
        const char* what;
        bool ready;
        int age;
        const char* decision;  // null: no video shows
        bool watched;
    };
    // The first two rows never reach the SDK and answer false during the dispatch. In the last two
    // the result waits for the close and the decision, and follows the decision.
    const Case cases[] = {
        {"no video ready: false that frame", false, 14, nullptr, false},
        {"no age yet: false, nothing shown", true, -1, nullptr, false},
        {"watched", true, 14, "OnRewardedAdShouldReward", true},
        {"closed early", true, 14, "OnRewardedAdShouldNotReward", false},
    };
    for (const Case& c : cases) {
        results.clear();
        service->ready = c.ready;
        service->shows = 0;
        audience->age = c.age;
        Get<publishing::RequestRewardedAdsSignal>()->Dispatch(coins);
        if (c.decision) {
            EXPECT_TRUE(results.empty()) << c.what;
            Hub("OnRewardedAdDidClose");
            Hub(c.decision);
            service->playing = false;
        } else {
            EXPECT_EQ(service->shows, 0) << c.what;
        }
        ASSERT_EQ(results.size(), 1u) << c.what;
        EXPECT_EQ(results[0].first, c.watched) << c.what;
        EXPECT_EQ(results[0].second.key, "coins") << c.what;
        // The reward comes back as it was sent, coins with a value of 5, even when the answer is
        // false, so a listener can tell which request has ended.
        EXPECT_EQ(results[0].second.value, 5) << c.what;
    }
}

TEST_F(Rewarded, TheSdkServiceShowsAtTheYoxaPlacementAndReportsTheEndHoweverTheNativeSideDoes) {
    native::StandInNativeSide& side = native::Runtime::Current().StandIn();
    auto sdk = std::dynamic_pointer_cast<publishing::IYoxaRewardedAds>(
        publishing::YOXAMgr::Instance().GetService("YoxaRewardedAds"));
    // The cast gives null if the service is missing or of another type, and the test stops here
    // instead of going on with an empty service.
    ASSERT_TRUE(sdk);
    // Replaces the script after Init has run, so from here on the provider works with the SDK's
    // own service.
    provider.rewardedService.service = sdk;
    std::vector<bool> ready;
    provider.rewardedAdReadySignal->AddListener([&](bool r) { ready.push_back(r); });
    EXPECT_FALSE(provider.IsAdReady());
    side.SetReady(native::AdSource::RewardedAds, true);
    // The native side's change of readiness is given two frames to arrive, then it shows both in
    // the provider's answer and as a single signal.
    engine.RunFrames(2);
    EXPECT_TRUE(provider.IsAdReady());
    EXPECT_EQ(ready, std::vector<bool>{true});
    side.SetShowAccepted(native::AdSource::RewardedAds, true);
    struct Case {
        const char* what;
        native::RewardedEnding ending;
        bool reward;
    };
    // The native side can end a video in three ways, and the caller must not notice which: every
    // row settles once with the decision set for it.
    const Case cases[] = {
        {"closed message, rewarded", native::RewardedEnding::ClosedMessage, true},
        {"closed message, not rewarded", native::RewardedEnding::ClosedMessage, false},
        {"hub: close first", native::RewardedEnding::HubCloseFirst, true},
        {"hub: decision first", native::RewardedEnding::HubDecisionFirst, true},
    };
    for (const Case& c : cases) {
        side.SetRewardedEnding(c.ending);
        side.SetRewardDecision(c.reward);
        // The count of calls runs on over the rows, so each row compares it with the count before
        // its own show.
        const int shows = side.CallCount("show");
        auto outcome = Show();
        EXPECT_TRUE(provider.IsAdPlaying()) << c.what;
        // Stops the test if no show was recorded, because the next check reads the last call
        // through a pointer.
        ASSERT_EQ(side.CallCount("show"), shows + 1) << c.what;
        EXPECT_EQ(native::ValueAs<std::string>(side.LastCall("show")->args.at(0)), "yoxa")
            << c.what;
        // The ending arrives over the next frames and not inside the show call, which is why the
        // provider could be seen playing just before.
        engine.RunFrames(3);
        EXPECT_EQ(outcome->settled, 1) << c.what;
        EXPECT_EQ(outcome->value, c.reward) << c.what;
        EXPECT_FALSE(provider.IsAdPlaying()) << c.what;
    }
    // A refused show releases the music and ends not watched.
    side.SetShowAccepted(native::AdSource::RewardedAds, false);
    // No frame runs after this call, so the refusal has to settle the promise during the call
    // itself.
    auto refused = Show();
    EXPECT_EQ(refused->value, false);
    EXPECT_FALSE(provider.IsAdPlaying());
}

}  // namespace
}  // namespace adstest
