// The ads of a game booted as an Android device against the stand-in native side, with the kit's
// main controller and its ad gate: an interstitial between scenes, a lockable item unlocked by a
// rewarded video, a currency reward, and the session-start ad once per native session followed
// by banners.
#include <gtest/gtest.h>

#include <memory>

#include "contexts/BootedGame.h"
#include "data/prefs/QxPlayerPrefs.h"
#include "economy/elements/GameElementData.h"
#include "economy/models/CurrencyStateModel.h"
#include "economy/models/InventoryStateModel.h"
#include "engine/World.h"
#include "engine/test/ConsoleCapture.h"
#include "kernel/interfaces/ILocationManager.h"
#include "kernel/interfaces/IModalityManager.h"
#include "kernel/interfaces/IPublisherServices.h"
#include "kit/lockable/IQuibLockStateModel.h"
#include "kit/lockable/QuibLockableStateControl.h"
#include "kit/main/QuibMainController.h"
#include "kit/records/QuibGlobalData.h"
#include "kit/records/QuibGlobalRecordModel.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "presentation/modals/AppModalHandle.h"
#include "publishing/ads/AdSignals.h"
#include "publishing/ads/QuibAdsControl.h"
#include "publishing/rateus/RateUsStateModel.h"
#include "publishing/rateus/RateUsView.h"
#include "publishing/rateus/YoxaRateUsService.h"
#include "publishing/yoxa/YoxaTypes.h"

namespace e2e {
namespace {

using contextstest::BootedGame;
using kernel::ApplicationLocation;
using native::AdSource;

// Keeps temporary unlocks in the order they came, duplicates included, so that an item unlocked
// twice shows up as two entries when a test compares the list. Purchases are ignored and read as
// not made.
class Unlocks : public kit::IQuibLockStateModel {
public:
    void TempUnlockItem(const std::string& itemId) override { unlocked.push_back(itemId); }
    bool IsTempUnlocked(const std::string& itemId) const override {
        return std::find(unlocked.begin(), unlocked.end(), itemId) != unlocked.end();
    }
    void ClearTempUnlockFlags() override { unlocked.clear(); }
    void PurchaseItem(const std::string&) override {}
    bool IsItemPurchased(const std::string&) const override { return false; }
    std::vector<std::string> unlocked;
};

// Boots the game as an Android device and reads the result from two places: the native side's call
// log, through Shows, and the captured console. Tests make an ad source ready with Ready after
// Boot, since Boot sets up the locations first.
class AdsOnDevice : public ::testing::Test {
protected:
    AdsOnDevice() { game.platform = "Android"; }
    // The flag is static and some tests set it to true; cleared here, the next test starts as if
    // still on the title.
    ~AdsOnDevice() override { kit::QuibGlobalData::m_GamePlayIsStarted = false; }

    void Boot() {
        game.Boot();
        // The player has answered the age gate: the SDK's audience knows an age.
        Side().SetShouldShowAgeGate(false);
        // Fetched at every Boot, because a test may boot more than once and the pointer belongs to
        // the game just booted.
        locations = BootedGame::Main().GetInstance<kernel::ILocationManager>();
        // The stand-in reports readiness of the sources it was asked about.
        for (const auto* location : {ApplicationLocation::SceneTransitions,
                                     ApplicationLocation::AppLoaded, ApplicationLocation::MoreApps})
            (void)locations->IsReady(location);
    }
    native::StandInNativeSide& Side() { return native::Runtime::Current().StandIn(); }
    void Ready(AdSource source) {
        // Readiness and acceptance are separate settings, and the tests that expect a show need
        // both. Two frames then pass so that the change can reach the game.
        Side().SetReady(source, true);
        Side().SetShowAccepted(source, true);
        game.engine->RunFrames(2);
    }
    // Counts over the whole log, so an unchanged number after a second try means that no further
    // show was asked for. The loop over first-session cases expects 0 right after a case that
    // showed 1, so it relies on Boot beginning a new log.
    int Shows(const std::string& location) const {
        int shows = 0;
        for (const auto& call : native::Runtime::Current().StandIn().Calls()) {
            // The test for arguments comes before args[0] is read, as a call without any has no
            // first element.
            if ((call.method == "show" || call.method == "showStand") && !call.args.empty() &&
                native::ValueAs<std::string>(call.args[0]) == location)
                ++shows;
        }
        return shows;
    }

    eng::test::ConsoleCapture console;
    BootedGame game;
    kernel::ILocationManager* locations = nullptr;
};

// Checks the gate's decision on its own first, then runs the real show and follows its two
// callbacks.
TEST_F(AdsOnDevice, AnInterstitialBetweenScenesShowsNativelyAndTheSwitchWaitsForItsClose) {
    Boot();
    auto* gate = dynamic_cast<publishing::QuibAdsControl*>(kit::QuibMainController::AdsControl());
    ASSERT_NE(gate, nullptr) << "the main controller's template holds the publishing gate";
    Ready(AdSource::Interstitial);
    auto* record = BootedGame::Game().GetInstance<kit::QuibGlobalRecordModel>();
    struct Case {
        const char* what;
        bool flowOver;
        int minutes;
        bool allowed;
    };
    // The rows stand on both sides of the limit: with the first-time flow unfinished, 2 minutes
    // refuse and 3 allow; with it over, 0 minutes are enough. Their order matters, since the last
    // row leaves the record in a state that allows the show further down.
    const Case cases[] = {
        {"first-time flow unfinished, 2 minutes", false, 2, false},
        {"first-time flow unfinished, 3 minutes", false, 3, true},
        {"first-time flow over, 0 minutes", true, 0, true},
    };
    for (const Case& c : cases) {
        record->SetFirstTimeFlowOver(c.flowOver);
        record->SetGameDuration(c.minutes);
        EXPECT_EQ(gate->CanShowInterstitial(ApplicationLocation::SceneTransitions), c.allowed)
            << c.what;
    }
    // The title scene never leads into one.
    kit::QuibGlobalData rule;
    EXPECT_FALSE(
        rule.CanShowInterstitialBetweenScene(kit::QuibSceneID::CoverPage, kit::QuibSceneID::Map));
    // The counterpart to the refusal above: a change between two other scenes is allowed, so the
    // rule does not simply refuse everything.
    EXPECT_TRUE(
        rule.CanShowInterstitialBetweenScene(kit::QuibSceneID::Map, kit::QuibSceneID::Dressup));

    // The first callback stores !done, so shown ends up true only if it ran before the second one.
    // In the reverse order it would store false and the last checks would fail.
    bool shown = false, done = false;
    kit::QuibMainController::Instance()->StartRoutine(
        gate->ShowInterstitial([&] { shown = !done; }, [&] { done = true; }));
    // No frame has run since StartRoutine, so the native show has to be asked for in the routine's
    // first step, while done is still false.
    EXPECT_EQ(Shows("sceneTransitions"), 1);
    EXPECT_FALSE(done) << "the switch waits for the ad";
    game.engine->RunUntil([&] { return done; }, 30);
    EXPECT_TRUE(shown) << "shown before done";
    EXPECT_TRUE(done);
}

// Covers two separate paths to a reward: the lockable item's own tap, and the framework's signal
// with a currency or an item to grant.
TEST_F(AdsOnDevice, ALockableItemsTapUnlocksItWithARewardedVideoAndCurrencyRewardsAreGranted) {
    Boot();
    Ready(AdSource::RewardedAds);
    // Decides how the video ends, so it is set before the tap that starts it.
    Side().SetRewardDecision(true);
    Unlocks unlocks;
    auto* item =
        eng::SceneObject::Create("DressButton")->AddComponent<kit::QuibLockableStateControl>();
    game.engine->RunFrames(1);
    kit::QuibLockableItemData data;
    data.itemId = "dress_blue";
    data.lockType = kit::QuibLockType::RV;
    item->InitState(data, &unlocks);
    ASSERT_EQ(item->CurrentLabelState(), kit::QuibLockableStateControl::LabelState::GetFree);
    item->TryUnlock();
    // The tap asks for the show directly, before any frame runs. The second tap therefore meets a
    // video still open: the count must stay 1 and the item must be unlocked once.
    EXPECT_EQ(Shows("yoxa"), 1);
    item->TryUnlock();  // a second tap while the video plays
    game.engine->RunFrames(3);
    EXPECT_EQ(Shows("yoxa"), 1);
    EXPECT_EQ(unlocks.unlocked, std::vector<std::string>{"dress_blue"});
    EXPECT_EQ(item->CurrentLabelState(), kit::QuibLockableStateControl::LabelState::None);

    // The framework's own rewards: a watched currency or item raises it once; an early close not.
    auto* currency = BootedGame::Main().GetInstance<economy::CurrencyStateModel>();
    auto* inventory = BootedGame::Main().GetInstance<economy::InventoryStateModel>();
    auto* request = BootedGame::Main().GetInstance<publishing::RequestRewardedAdsSignal>();
    struct Case {
        const char* what;
        economy::GameElementData reward;
        bool shouldReward;
        int coins;
        int ribbons;
    };
    // The second row asks for the same 5 coins as the first but withholds the reward, so only the
    // native side's decision can make the difference between 5 and 0.
    const Case cases[] = {
        {"5 soft coins watched", {economy::GameElementType::Currency, "soft", 5}, true, 5, 0},
        {"closed early", {economy::GameElementType::Currency, "soft", 5}, false, 0, 0},
        {"an item watched", {economy::GameElementType::Item, "ribbon_pink", 2}, true, 0, 2},
    };
    for (const Case& c : cases) {
        // Amounts carry over from row to row, so the checks compare differences. The first row
        // adds 5 coins; the second starts from that higher amount and must add 0.
        const int coins = currency->GetCurrencyAmount("soft");
        const int ribbons = inventory->GetQuantity("ribbon_pink");
        Side().SetRewardDecision(c.shouldReward);
        request->Dispatch(c.reward);
        game.engine->RunFrames(3);
        EXPECT_EQ(currency->GetCurrencyAmount("soft") - coins, c.coins) << c.what;
        EXPECT_EQ(inventory->GetQuantity("ribbon_pink") - ribbons, c.ribbons) << c.what;
    }
}

// Dispatches the same signal three times, on the title, after play has started and once more, and
// tells the outcomes apart by native shows and console lines.
TEST_F(AdsOnDevice, TheSessionStartAdWaitsForPlayShowsOncePerNativeSessionAndThenBanners) {
    Boot();
    game.engine->RunFrames(100);  // past the SDK's ready signal and the first loaded scene
    Ready(AdSource::CrossPromotion);
    auto* sessionStart = BootedGame::Game().GetInstance<publishing::YoxaSessionStartSignal>();
    // The SDK is ready while the player is still on the title scene: nothing yet.
    sessionStart->Dispatch();
    // Frames pass before the zero is checked, so a show that came a little late would be noticed
    // too.
    game.engine->RunFrames(3);
    EXPECT_EQ(Shows("sessionStart"), 0);
    EXPECT_FALSE(console.Contains("ShowSessionStartCommand - after attempt"));
    // The player leaves the title for the map.
    kit::QuibGlobalData::m_GamePlayIsStarted = true;
    sessionStart->Dispatch();
    game.engine->RunFrames(3);
    EXPECT_EQ(Shows("sessionStart"), 1);
    EXPECT_EQ(console.Count("ShowSessionStartCommand - after attempt"), 1);
    EXPECT_EQ(console.Count("ShowBannersCommand - Banners Active"), 1);
    // A second attempt in the same native session is refused, and banners are asked for again.
    sessionStart->Dispatch();
    game.engine->RunFrames(3);
    EXPECT_EQ(Shows("sessionStart"), 1);
    // The count goes from 1 to 2 while the shows stay at 1: the line is also logged after a
    // refused attempt, so by itself it does not prove that an ad was shown.
    EXPECT_EQ(console.Count("ShowSessionStartCommand - after attempt"), 2);
}

// Boots anew for each row, because the parameter, the first session and the moment the ad is ready
// all have to be in place before the signal is dispatched.
TEST_F(AdsOnDevice, TheSessionStartAttemptFollowsTheFirstSessionRuleAndTheLocationsTimeOut) {
    struct Case {
        const char* what;
        const char* parameterRow;  // null: the parameter is missing
        float readyAfter;          // seconds after the attempt; 0: ready before it
        bool attempted;
        bool shown;
    };
    // The first two rows differ only in the parameter: "false" suppresses the attempt, while a
    // missing parameter lets it go ahead. The third also leaves the parameter out, so it reaches
    // the attempt and tests the time-out alone.
    const Case cases[] = {
        {"first launch, parameter false: nothing, no banners",
         R"({"id":"ShowSessionStartOnFirstSession","type":"bool","value":"false"})", 0, false,
         false},
        {"first launch, parameter missing: attempted", nullptr, 0, true, true},
        {"ready at 12 s: failed at 10 s, banners", nullptr, 12, true, false},
    };
    for (const Case& c : cases) {
        // Inserted before Boot, so that the game starts with the parameter in its packed data.
        if (c.parameterRow)
            game.PackedSql(std::string("INSERT INTO general_parameter_config VALUES "
                                       "('ShowSessionStartOnFirstSession', '") +
                           c.parameterRow + "')");
        kit::QuibGlobalData::m_GamePlayIsStarted = false;
        Boot();
        // The SDK's ready signal and the first loaded scene pass while on the title.
        game.engine->RunFrames(100);
        // Drops the lines of this boot and of earlier rows, which would otherwise be included in
        // the counts below.
        console.Clear();
        kit::QuibGlobalData::m_GamePlayIsStarted = true;
        if (c.readyAfter == 0) Ready(AdSource::CrossPromotion);
        BootedGame::Game().GetInstance<publishing::YoxaSessionStartSignal>()->Dispatch();
        if (c.readyAfter > 0) {
            // At 30 frames per second, 12 s are 360 frames. The attempt fails at 10 s, so its line
            // must be there before the source becomes ready, and the late readiness must not bring
            // a show after all.
            game.engine->RunFrames(static_cast<int>(c.readyAfter * 30));
            EXPECT_EQ(console.Count("ShowSessionStartCommand - after attempt"), 1) << c.what;
            Ready(AdSource::CrossPromotion);
        }
        game.engine->RunFrames(3);
        // Expected in every row, the skipped one included, so this line only shows that the
        // command ran. The skip message and the "after attempt" count tell the rows apart.
        EXPECT_EQ(console.Contains("ShowSessionStartCommand: Attempting"), true) << c.what;
        EXPECT_EQ(console.Contains("skipping show in first game session"), !c.attempted) << c.what;
        EXPECT_EQ(Shows("sessionStart"), c.shown ? 1 : 0) << c.what;
        EXPECT_EQ(console.Count("ShowSessionStartCommand - after attempt"), c.attempted ? 1 : 0)
            << c.what;
        // The row would still be there at the next Boot, and the next case needs the parameter to
        // be missing.
        if (c.parameterRow)
            game.PackedSql(
                "DELETE FROM general_parameter_config WHERE "
                "general_parameter_config_id = "
                "'ShowSessionStartOnFirstSession'");
    }
}

// Opens the dialog through the modality manager and follows its state from the first showing to
// the stored refusal.
TEST_F(AdsOnDevice, TheRateUsDialogNotesWhenItShowedAndItsNeverToggleEndsTheAsking) {
    Boot();
    auto* rateUs = BootedGame::Game().GetInstance<kernel::IRateUsService>();
    ASSERT_TRUE(rateUs->ShouldShowRateUs()) << "a fresh install asks";
    BootedGame::Main().GetInstance<kernel::IModalityManager>()->Add(
        std::make_shared<presentation::AppModalHandle<>>("GamePopups/RateUsModal",
                                                         kernel::IModalMaskType::Masked),
        true, false);
    game.engine->RunFrames(3);
    auto* view = eng::World::Current().FindObjectOfType<publishing::RateUsView>();
    ASSERT_NE(view, nullptr);
    auto* state = BootedGame::Main().GetInstance<publishing::RateUsStateModel>();
    // Checked before any button is pressed, so the date must have been stored by showing the
    // dialog. An empty or malformed text would not parse.
    EXPECT_TRUE(eng::WallClock::ParseUtc(state->LastDisplayed())) << state->LastDisplayed();
    ASSERT_TRUE(view->NeverShowToggle);
    // Set before the click, since the refusal is read back only after Later: the key then holds 1,
    // and the service that agreed to ask at the start now declines.
    view->NeverShowToggle->SetIsOn(true);
    view->OnLaterClicked();
    EXPECT_EQ(data::QxPlayerPrefs::GetValue(publishing::YoxaRateUsService::kNeverShowKey, 0), 1);
    EXPECT_FALSE(rateUs->ShouldShowRateUs());
    EXPECT_EQ(Side().CallCount("OpenAppImpl"), 0) << "later opens no store page";
}

}  // namespace
}  // namespace e2e
