#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devtools/panel/DebugPanel.h"
#include "devtools/panel/DevtoolsBoot.h"
#include "devtools/suites/EnergyTestSuite.h"
#include "devtools/suites/EventsTestSuite.h"
#include "devtools/suites/PublishingTestSuite.h"
#include "devtools/suites/RequestsTestSuite.h"
#include "devtools/suites/SocialTestSuite.h"
#include "devtools/suites/SuiteRows.h"
#include "devtools/suites/TeamsTestSuite.h"
#include "engine/App.h"
#include "engine/Prefs.h"
#include "engine/test/ConsoleCapture.h"
#include "kernel/interfaces/IAdServices.h"
#include "kernel/interfaces/IAudience.h"
#include "kernel/interfaces/ILocationManager.h"
#include "online/network/NetworkCheck.h"
#include "online/social/SocialStateModel.h"
#include "publishing/ads/AdSignals.h"
#include "support/Exchanges.h"

namespace {

using devtools::TestCaseView;
using devtoolstest::Press;
using devtoolstest::Rows;
using devtoolstest::Shown;

// Points the network check's probe at the stand-in server, and back at the built-in address.
struct LoopbackPing : online::NetworkCheck {
    // The address set here also holds for the game's own network check, a different object, so
    // this has to exist before the game boots.
    explicit LoopbackPing(const std::string& url) { SetNetworkCheckUrl(url); }
    ~LoopbackPing() { SetNetworkCheckUrl(kDefaultNetworkCheckUrl); }
};

// A popup handle that shows at once and closes when the test says so.
struct FakeHandle : kernel::IPopupHandle {
    // The location is a borrowed pointer. Locations are compared by address throughout these
    // fakes.
    explicit FakeHandle(const kernel::ApplicationLocation* at) : location(at) {}
    std::shared_ptr<ioc::Signal<kernel::LocationResult>> Closed() override { return closed; }
    const kernel::ApplicationLocation* Location() const override { return location; }
    void SetLocation(const kernel::ApplicationLocation* at) override { location = at; }
    std::string Name() const override { return "FakeHandle"; }
    // Passes an empty callback, which the other overload tests for before calling.
    void Open(float timeout) override { Open(nullptr, timeout); }
    // The callback reports only that the popup is shown; its end comes separately through Closed.
    // The flag stays set after closing, so Opened lists every handle that was ever shown.
    void Open(std::function<void(const kernel::LocationResult&)> callback, float) override {
        opened = true;
        if (callback) callback(Result(true));
    }
    // The handle itself never refuses; whether a location is ready is decided by FakeAds::IsReady.
    bool IsReady() override { return true; }
    // Plays the end of the popup: each listener on Closed gets the result with the success the
    // test chose.
    void Close(bool success) { closed->Dispatch(Result(success)); }
    kernel::LocationResult Result(bool success) const {
        kernel::LocationResult result;
        result.location = location;
        result.success = success;
        return result;
    }

    const kernel::ApplicationLocation* location;
    bool opened = false;
    // Made with the handle, so that listeners can be added before it is opened.
    std::shared_ptr<ioc::Signal<kernel::LocationResult>> closed =
        std::make_shared<ioc::Signal<kernel::LocationResult>>();
};

// Ads that answer as the test sets them; shows are answered at once.
struct FakeAds : kernel::IRewardedAds, kernel::IBannerAds, kernel::ILocationManager {
    // The promise is resolved before it is returned, so a row can show its result within the
    // press. The answer is whether the video was watched to its end, taken from the flag at that
    // moment.
    ioc::Promise<bool> ShowAd() override {
        ioc::Promise<bool> shown;
        shown.Resolve(videoWatched);
        return shown;
    }
    bool IsAdReady() override { return videoReady; }
    bool IsAdPlaying() override { return false; }

    // Null, as this fake has no banner events to raise; code that listens to them cannot run
    // against it.
    std::shared_ptr<kernel::BannerAdsShownSignal> bannerAdsShownSignal() override { return {}; }
    std::shared_ptr<kernel::BannerAdsHiddenSignal> bannerAdsHiddenSignal() override { return {}; }
    std::shared_ptr<kernel::BannerAdsWillDisplaySignal> bannerAdsWillDisplaySignal() override {
        return {};
    }
    std::shared_ptr<kernel::BannerAdsClosedSignal> bannerAdsClosedSignal() override { return {}; }
    bool IsShowing() override { return showing; }
    ioc::Promise<> Show() override { return Banner(true); }
    ioc::Promise<> Hide() override { return Banner(false); }
    // The state changes before the promise resolves, so a handler that asks IsShowing already sees
    // the new value.
    ioc::Promise<> Banner(bool show) {
        showing = show;
        ioc::Promise<> done;
        done.Resolve();
        return done;
    }
    bool IsAlignedToTop() override { return false; }
    float GetAdHeight() override { return 0; }
    float GetAdHeightInPercentage() override { return 0; }
    bool IsActive() override { return bannersActive; }

    std::shared_ptr<kernel::LocationLoadedSignal> locationLoadedSignal() const override {
        return {};
    }
    // Ignored, so the getter goes on answering null after a set.
    void SetLocationLoadedSignal(std::shared_ptr<kernel::LocationLoadedSignal>) override {}
    std::shared_ptr<kernel::LocationClosedSignal> locationClosedSignal() const override {
        return {};
    }
    void SetLocationClosedSignal(std::shared_ptr<kernel::LocationClosedSignal>) override {}
    // Looks the location's address up in the set that the tests edit, so a change takes effect at
    // the next question.
    bool IsReady(const kernel::ApplicationLocation* location) override {
        return ready.contains(location);
    }
    bool IsViewVisible() override { return false; }
    std::shared_ptr<kernel::IPopupHandle> Get(
        const kernel::ApplicationLocation* location) override {
        // Every call makes a new handle and keeps it, so tests reach a popup by the order of the
        // calls: handles[0] is the first one asked for.
        handles.push_back(std::make_shared<FakeHandle>(location));
        return handles.back();
    }
    // Answers in one step, without a handle, so what passes here appears in shown and not in
    // Opened. On failure the message "no fill" is carried along and ends up in the row's text.
    ioc::Promise<kernel::LocationResult> Show(
        const kernel::ApplicationLocation* location) override {
        shown.push_back(location->Name());
        kernel::LocationResult result;
        result.location = location;
        result.success = sessionStartShows;
        result.message = sessionStartShows ? "" : "no fill";
        ioc::Promise<kernel::LocationResult> done;
        done.Resolve(result);
        return done;
    }
    // The names of the locations whose handles were opened, in order.
    std::vector<std::string> Opened() const {
        std::vector<std::string> names;
        for (const auto& handle : handles) {
            if (handle->opened) names.push_back(handle->location->Name());
        }
        return names;
    }

    // Read at each call, so a test can change an answer between two presses of the same row.
    bool videoReady = true, videoWatched = true, bannersActive = true, showing = false;
    bool sessionStartShows = true;
    // GameOver is not among the ready ones; a test that wants that popup has to insert it.
    std::set<const kernel::ApplicationLocation*> ready = {
        kernel::ApplicationLocation::AppLoaded, kernel::ApplicationLocation::SceneTransitions,
        kernel::ApplicationLocation::MoreApps};
    std::vector<std::string> shown;
    std::vector<std::shared_ptr<FakeHandle>> handles;
};

// A player whose age is known, so that the ad commands may show.
struct KnownAge : kernel::IAudience {
    // Ignored, so the age stays known and the same for the whole test.
    void SetBirthYear(int) override {}
    int GetAge() override { return 9; }
    kernel::YOXAAudienceMode GetAudienceMode() override {
        return kernel::YOXAAudienceMode::MIXED_CHILDREN;
    }
};

// The suites in the booted game, the stand-in server answering for the game server.
class TestSuitesTest : public ::testing::Test {
protected:
    // Only clears the console. Booting is left to the tests, since some have to prepare the
    // content or the probe address first.
    void SetUp() override { console.Clear(); }
    void Boot() {
        boot.Boot();
        panel = devtoolstest::DevtoolsBoot::Panel();
        ASSERT_NE(panel, nullptr);
    }
    // Boots with the network check reaching the stand-in server, and waits until it has.
    void BootOnline() {
        ping.emplace(boot.server.BaseUrl() + "ping");
        Boot();
        ASSERT_TRUE(Engine().RunUntil([this] { return Network().HasInternetConnection(); }, 600));
    }
    template <class T>
    std::vector<TestCaseView*> Open() {
        // The suite is injected before it is handed over, because building its cases may need its
        // services: the events suite, for one, has a different number of rows depending on the
        // player's name. The rows come back in the order of the cases.
        auto suite = std::make_shared<T>();
        contextstest::BootedGame::Main().Inject(*suite);
        return Rows(panel->LoadModal(suite, devtools::DebugPanel::kTestSuiteTemplate));
    }
    // Presses the row and runs frames until it shows a result (its mark made grey first).
    std::string PressAndWait(TestCaseView& row) {
        // A row keeps the colour of its last result. Without the reset a second press would look
        // answered at once, and the old text would be returned. This colour equals none of the
        // four result colours, so Mark calls it grey.
        row.resultImage->color = {0.5f, 0.5f, 0.5f, 1};
        Press(row);
        // If no answer comes within the limit the text returned still begins with grey, and the
        // caller's comparison fails.
        testsupport::RunUntilAnswered(
            Engine(), [&] { return devtoolstest::Mark(row) != "grey"; }, 600);
        return Shown(row);
    }
    static std::vector<std::string> Buttons(const std::vector<TestCaseView*>& rows) {
        std::vector<std::string> texts;
        for (const TestCaseView* row : rows) texts.push_back(devtoolstest::ButtonText(*row));
        return texts;
    }
    // Puts fake ads, locations and a known age in place of the publisher's.
    std::shared_ptr<FakeAds> FakeTheAds() {
        // One object stands behind the three interfaces, so the test steers them all through the
        // pointer it gets back. The call belongs after the boot, which fills the context, and
        // before Open, whose injection picks the bindings up.
        auto ads = std::make_shared<FakeAds>();
        auto& main = contextstest::BootedGame::Main();
        // The booted game has already bound these interfaces, so the old bindings are removed
        // before the new ones are made.
        main.UnbindShared<kernel::IRewardedAds>();
        main.UnbindShared<kernel::IBannerAds>();
        main.UnbindShared<kernel::ILocationManager>();
        main.UnbindShared<kernel::IAudience>();
        main.Bind<kernel::IRewardedAds>().ToValue(std::shared_ptr<kernel::IRewardedAds>(ads));
        main.Bind<kernel::IBannerAds>().ToValue(std::shared_ptr<kernel::IBannerAds>(ads));
        main.Bind<kernel::ILocationManager>().ToValue(
            std::shared_ptr<kernel::ILocationManager>(ads));
        main.Bind<kernel::IAudience>().ToValue(
            std::shared_ptr<kernel::IAudience>(std::make_shared<KnownAge>()));
        return ads;
    }
    eng::test::TestEngine& Engine() { return *boot.game.engine; }
    // Dereferences what the context gives, so the game must be booted.
    online::NetworkCheck& Network() {
        return *contextstest::BootedGame::Main().GetInstance<online::NetworkCheck>();
    }

    eng::test::ConsoleCapture console;
    // Declared before boot, so the default address comes back only after the game has been
    // destroyed.
    std::optional<LoopbackPing> ping;
    devtoolstest::DevtoolsBoot boot;
    devtools::DebugPanel* panel = nullptr;
};

TEST_F(TestSuitesTest, TheSocialSuiteTakesTheNetworkWhenItIsOpened) {
    BootOnline();
    // The flag is global to the process and is put back at the end of the test.
    const bool wasDebug = eng::App::IsDebugBuild();
    eng::App::SetDebugBuild(true);  // faking a lost connection is for development builds
    Network().SetFakeNoConnection(true);
    // Opened while the connection is faked as lost. The network returns before any row is pressed,
    // so the magenta rows prove that the condition was taken at opening.
    const auto offline = Open<devtools::SocialTestSuite>();
    Network().SetFakeNoConnection(false);
    ASSERT_TRUE(Network().HasInternetConnection());
    ASSERT_EQ(offline.size(), 3u);
    EXPECT_EQ(Buttons(offline),
              (std::vector<std::string>{"Connect to Game Center", "Show Leaderboard",
                                        "Show Achievements"}));
    for (TestCaseView* row : offline) {
        Press(*row);
        EXPECT_EQ(Shown(*row), "magenta No network connection") << "even with the network back";
    }
    // A new suite sees the restored network. Its cases end yellow because only the person holding
    // the device can tell whether the native screen appeared.
    const auto online = Open<devtools::SocialTestSuite>();
    Press(*online[0]);
    EXPECT_EQ(Shown(*online[0]), "yellow Expecting user to see native UI notifying of connection");
    Press(*online[1]);
    EXPECT_EQ(Shown(*online[1]), "yellow Expecting user to see native UI popup");
    eng::App::SetDebugBuild(wasDebug);
}

TEST_F(TestSuitesTest, GetCountryReportsTheServersCountryOrItsError) {
    Boot();
    const auto rows = Open<devtools::TeamsTestSuite>();
    ASSERT_EQ(Buttons(rows), (std::vector<std::string>{"Get Country", "Get Teams by name"}));
    boot.server.Script("GET", "/country", testsupport::Answer(500, R"({"error":"down"})"));
    const std::string failed = PressAndWait(*rows[0]);
    EXPECT_EQ(failed.rfind("red ", 0), 0u) << failed;
    // "red " is four characters long, so anything beyond that is the message.
    EXPECT_GT(failed.size(), 4u) << "the error's text";

    boot.server.ClearScripts();
    EXPECT_EQ(PressAndWait(*rows[0]), "green Country name:USA");

    Press(*rows[1]);
    // This case writes to the log and never reports a result, so waiting for a colour would only
    // run into the limit; the wait is for the team's name instead.
    testsupport::RunUntilAnswered(
        Engine(), [&] { return console.Contains("Stars"); }, 600);
    EXPECT_TRUE(console.Contains("Stars")) << "each team written to the log";
    EXPECT_EQ(devtoolstest::Mark(*rows[1]), "grey") << "and the row left as it is";
}

// Both cases answer within the press, so no frames are run. They differ in colour, text and log
// line although neither has a button text.
TEST_F(TestSuitesTest, TheRequestsSuiteShowsAGreenAndARedRow) {
    Boot();
    const auto rows = Open<devtools::RequestsTestSuite>();
    ASSERT_EQ(Buttons(rows), (std::vector<std::string>{"", ""}));
    Press(*rows[0]);
    Press(*rows[1]);
    EXPECT_EQ(Shown(*rows[0]), "green Success!");
    EXPECT_EQ(Shown(*rows[1]), "red Failed");
    EXPECT_TRUE(console.Contains("RequestsTestSuite: Dummy test"));
    EXPECT_TRUE(console.Contains("RequestsTestSuite: Dummy failing test"));
}

TEST_F(TestSuitesTest, EnergyCasesAreGreenOnlyWhenTheEnergyMovedByOne) {
    Boot();
    auto* energy = contextstest::BootedGame::Main().GetInstance<economy::EnergySystemService>();
    const auto rows = Open<devtools::EnergyTestSuite>();
    ASSERT_EQ(Buttons(rows), (std::vector<std::string>{"Consume Energy", "Charge Energy"}));
    const int full = energy->MaxEnergy();
    // The expected numbers below count from a full store, so the test stops if it does not start
    // there.
    ASSERT_EQ(energy->EnergyAmount(), full);
    struct Case {
        const char* what;
        int row;
        std::string shown;
    };
    // A chain, not independent cases: each starts from the energy the previous one left. Consuming
    // goes from full to full - 1, the first charge stays at full - 1, the second returns to full,
    // and the third cannot go beyond it. A case is green only if the amount really moved.
    const Case cases[] = {
        {"a unit consumed", 0, "green Success!"},
        {"the first charge of an installation adds nothing", 1,
         "red Failed: energy " + std::to_string(full - 1) + " -> " + std::to_string(full - 1)},
        {"a unit charged", 1, "green Success!"},
        {"a full charge is refused", 1,
         "red Failed: energy " + std::to_string(full) + " -> " + std::to_string(full)},
    };
    for (const Case& c : cases) {
        Press(*rows[c.row]);
        EXPECT_EQ(Shown(*rows[c.row]), c.shown) << c.what;
    }
}

TEST_F(TestSuitesTest, TheLiveEventSuiteNeedsANameAnEventAndARegistration) {
    // Added before the boot, so the event is part of the data the game starts with. Its span from
    // 2000 to 2100 keeps it current whatever the clock says.
    boot.game.PackedSql(
        R"(INSERT INTO event_config VALUES ('e1', '{"id":"e1","startTime":"2000-01-01T00:00:00Z",)"
        R"("endTime":"2100-01-01T00:00:00Z"}');)");
    BootOnline();
    auto* social = contextstest::BootedGame::Main().GetInstance<online::SocialStateModel>();
    // The first half depends on a player without a name, so this is made certain before the suite
    // is opened.
    ASSERT_EQ(social->GetPlayerName(), "");
    const auto unnamed = Open<devtools::EventsTestSuite>();
    EXPECT_EQ(Buttons(unnamed),
              (std::vector<std::string>{"Register to Event", "Get top leaderboard",
                                        "Get neighbors leaderboard", "Update Event Score"}))
        << "no \"Set Player Name\" without a name";
    Press(*unnamed[0]);
    EXPECT_EQ(Shown(*unnamed[0]),
              "magenta Cannot register to an event without a defined player name");
    // The event exists, but the player has not registered to it, and so there is no current event
    // for the leaderboard cases.
    Press(*unnamed[1]);
    EXPECT_EQ(Shown(*unnamed[1]), "magenta No Current Events");

    ASSERT_TRUE(social->SetPlayerName("Ann"));
    const auto named = Open<devtools::EventsTestSuite>();
    // The additional case comes first and shifts the others by one: named[1] is the registration
    // that was unnamed[0].
    ASSERT_EQ(named.size(), 5u);
    ASSERT_EQ(devtoolstest::ButtonText(*named[0]), "Set Player Name");
    Press(*named[0]);
    const std::string name = social->GetPlayerName();
    EXPECT_EQ(Shown(*named[0]), "green Set player name: " + name);
    // "TestUser" has 8 characters, which leaves three for the number; at 100 or more it fills them
    // without a leading zero.
    ASSERT_EQ(name.size(), 11u);
    EXPECT_EQ(name.rfind("TestUser", 0), 0u);
    EXPECT_GE(std::stoi(name.substr(8)), 100);

    // Has to succeed before the leaderboard rows below are pressed. They belong to the same suite,
    // opened before this registration, so their condition is judged at the press and not at the
    // opening.
    EXPECT_EQ(PressAndWait(*named[1]).rfind("green [EventSharedData: Id=e1", 0), 0u)
        << Shown(*named[1]);
    // Says which entry is the player's own: of the two in the scripted answer, player 7 has rank
    // 3, and that is the rank expected in the text.
    eng::Prefs::SetString("playerId", "7");
    boot.server.Script(
        "GET", "/events/e1/bucket/1/leaderboard/top",
        testsupport::Answer(
            200, R"({"topLeaderboard":[{"playerId":5,"score":90,"rank":1,"playerName":"Bo"},)"
                 R"({"playerId":7,"score":40,"rank":3,"playerName":"Ann"}]})"));
    EXPECT_EQ(PressAndWait(*named[2]),
              "green Got Top leaderboard:\nPlayer Rank:3\nLeaderboard data:"
              "[[LeaderboardPlayerData: playerId=5, score=90, rank=1, playerName=Bo],"
              "[LeaderboardPlayerData: playerId=7, score=40, rank=3, playerName=Ann]]");
    // The server's error must reach the row as a failure; the exact text is left open.
    boot.server.Script("GET", "/events/e1/bucket/1/leaderboard/neighbors",
                       testsupport::Answer(500, "{}"));
    EXPECT_EQ(PressAndWait(*named[3]).rfind("red ", 0), 0u) << Shown(*named[3]);
}

TEST_F(TestSuitesTest, ThePublishingSuiteOpensTheSessionStartAndReportsTheAds) {
    Boot();
    // After the boot and before Open, so that the suite is injected with the fakes.
    auto ads = FakeTheAds();
    auto ready = Open<devtools::PublishingTestSuite>();
    ASSERT_EQ(Buttons(ready), (std::vector<std::string>{"Show Session Start", "Show Rewarded Ads",
                                                        "Show Interstitial", "Show Banners",
                                                        "Hide Banners", "MoreApps"}));
    struct Case {
        const char* what;
        int row;
        std::function<void()> arrange;
        std::string shown;
    };
    // The arrangements are not undone between cases: once sessionStartShows or videoWatched is
    // false it stays so. Each success therefore stands before the failure of the same row. Row 2
    // and row 5 have tests of their own.
    const Case cases[] = {
        {"the session start shown", 0, [] {}, "green Successfully shown"},
        {"the session start without an ad", 0, [&] { ads->sessionStartShows = false; },
         "red Failed to show: no fill"},
        {"a video watched", 1, [] {}, "green Successfully shown"},
        {"a video closed early", 1, [&] { ads->videoWatched = false; }, "red Failed to show"},
        {"banners shown", 3, [] {}, "green Successfully shown"},
        {"banners hidden", 4, [] {}, "green Successfully hidden"},
    };
    for (const Case& c : cases) {
        c.arrange();
        Press(*ready[c.row]);
        EXPECT_EQ(Shown(*ready[c.row]), c.shown) << c.what;
    }
    // One entry for each of the two presses of row 0, the failed one included.
    EXPECT_EQ(ads->shown, (std::vector<std::string>{"sessionStart", "sessionStart"}));
    EXPECT_FALSE(ads->showing);

    // Changed before the second suite is opened, since the readiness is taken at opening. Both
    // banner rows depend on the one flag, hence the same text twice.
    ads->videoReady = ads->bannersActive = false;
    ads->ready.clear();
    const auto notReady = Open<devtools::PublishingTestSuite>();
    const std::vector<std::string> unmet = {"magenta Session Start location is not ready",
                                            "magenta Rewarded ads are not ready",
                                            "magenta Scene Transitions location is not ready",
                                            "magenta Banner ads are not active",
                                            "magenta Banner ads are not active",
                                            "magenta More apps location is not ready"};
    ASSERT_EQ(notReady.size(), unmet.size());
    for (size_t i = 0; i < notReady.size(); ++i) {
        Press(*notReady[i]);
        EXPECT_EQ(Shown(*notReady[i]), unmet[i]);
    }
    EXPECT_TRUE(ads->handles.empty()) << "no case ran";
}

TEST_F(TestSuitesTest, ShowInterstitialReportsTheNextInterstitialThatEnds) {
    Boot();
    auto ads = FakeTheAds();
    // The vector returned by Open is gone after this line, but the row belongs to the scene and
    // stays valid with its list.
    TestCaseView& row = *Open<devtools::PublishingTestSuite>().at(2);
    auto* request =
        contextstest::BootedGame::Main().GetInstance<publishing::RequestInterstitialSignal>();

    Press(row);
    ASSERT_EQ(ads->Opened(), (std::vector<std::string>{"sceneTransitions"}))
        << "no location given: the scene transitions'";
    // Opening the popup is not yet a result; the row waits for the popup's end.
    EXPECT_EQ(devtoolstest::Mark(row), "grey") << "shown, not yet ended";
    ads->handles[0]->Close(true);
    EXPECT_EQ(Shown(row), "green Successfully shown");

    // Another interstitial ends first: that one is reported, and only that one.
    ads->ready.insert(kernel::ApplicationLocation::GameOver);
    Press(row);
    // Makes handles[2], while handles[1] from the press above is still open.
    request->Dispatch(kernel::ApplicationLocation::GameOver);
    ASSERT_EQ(ads->Opened(),
              (std::vector<std::string>{"sceneTransitions", "sceneTransitions", "GameOver"}));
    // Ends before the row's own popup. The case listens for the end of whichever interstitial
    // comes first, so this failure is the one it reports.
    ads->handles[2]->Close(false);
    EXPECT_EQ(Shown(row), "red Failed to show");
    // Ends with success and would turn the row green if the case were still listening.
    ads->handles[1]->Close(true);
    EXPECT_EQ(Shown(row), "red Failed to show") << "the listener went with the first end";

    // Withdrawn after the suite was opened, so the row's condition still counts as met. The case
    // runs and fails, red instead of the magenta of an unmet condition.
    ads->ready.erase(kernel::ApplicationLocation::SceneTransitions);
    // The row is already red with the same text, so it is made grey to show that the result comes
    // from this press.
    row.resultImage->color = {0.5f, 0.5f, 0.5f, 1};
    Press(row);
    EXPECT_EQ(Shown(row), "red Failed to show") << "no longer ready: it fails and ends at once";
    // The three earlier handles: no further one was asked for.
    EXPECT_EQ(ads->handles.size(), 3u);
}

TEST_F(TestSuitesTest, MoreAppsReportsTheShelfThenRequestsItEitherWay) {
    Boot();
    auto ads = FakeTheAds();
    TestCaseView& row = *Open<devtools::PublishingTestSuite>().at(5);
    auto* request =
        contextstest::BootedGame::Main().GetInstance<publishing::RequestAppShelfSignal>();
    std::vector<std::string> shownAtRequest;
    // Notes what the row shows at the moment the shelf is requested, which is how the order of
    // report and request can be checked afterwards.
    request->AddListener([&] { shownAtRequest.push_back(Shown(row)); }, this);

    struct Case {
        const char* what;
        bool readyAtPress;
        std::string shown;
        std::vector<std::string> opened;
    };
    // The opened names add up over both cases. The second still expects one "moreApps": the shelf
    // is requested again, but nothing opens while its location is not ready.
    const Case cases[] = {
        {"ready", true, "green More Apps Available", {"moreApps"}},
        {"gone since the suite opened", false, "red More Apps Unavailable", {"moreApps"}},
    };
    for (const Case& c : cases) {
        // Comes after Open, so the row passes its condition, and the case itself finds the shelf
        // gone and reports red.
        if (!c.readyAtPress) ads->ready.erase(kernel::ApplicationLocation::MoreApps);
        // Emptied for each case, so the comparison below also proves exactly one request per
        // press.
        shownAtRequest.clear();
        Press(row);
        EXPECT_EQ(Shown(row), c.shown) << c.what;
        EXPECT_EQ(shownAtRequest, std::vector<std::string>{c.shown})
            << c.what << ": reported before the shelf is requested";
        EXPECT_EQ(ads->Opened(), c.opened) << c.what;
    }
    // The listener refers to local variables of this test, so it has to go before they do.
    request->RemoveListeners(this);
}

}  // namespace
