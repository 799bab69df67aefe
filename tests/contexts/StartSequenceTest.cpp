// The main context's start sequence from the shipped content: its timing, the data-driven
// bindings and null providers, the launch count, and the failures that must not freeze start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BootedGame.h"
#include "app/Game.h"
#include "contexts/InitCommand.h"
#include "engine/App.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "foundation/test/LogCapture.h"
#include "kernel/app/GameApplication.h"
#include "kernel/services/null/NullNotificationServices.h"
#include "kernel/signals/KernelSignals.h"
#include "kit/main/QuibMainController.h"
#include "meta/TypeBuilder.h"

namespace contextstest {
namespace {

// Boots the main context from the game's content, edited beforehand where a test needs it, and
// reads the outcome from the console, the log and the kernel's state. SetBindings replaces the row
// that the binding loader reads, NoProvider builds the line expected when an interface falls back
// to its null provider, and Lines picks the matching console lines. Edits must come before Boot,
// because the start sequence reads the content while it runs. The debug canvas rule is checked
// apart from this, as a plain table without a game.
class StartSequence : public ::testing::Test {
protected:
    // The console lines that contain fragment, in order.
    std::vector<std::string> Lines(const std::string& fragment) const {
        // Whole lines are returned in the order they were logged, so a test can compare their
        // number, their text and their sequence.
        std::vector<std::string> found;
        for (const auto& entry : console.Entries()) {
            if (entry.text.find(fragment) != std::string::npos) found.push_back(entry.text);
        }
        return found;
    }

    // Members are destroyed in reverse order: the game goes first, while both captures and the
    // sandbox still exist.
    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture console;
    foundation::test::LogCapture log;
    BootedGame game;
};

void SetBindings(const BootedGame& game, const std::string& list) {
    // The list is spliced unescaped into an SQL literal, so it must be a JSON array without single
    // quotes. For "[]" the stored text is {"id":"Bindings","bindings":[]}.
    game.PackedSql("UPDATE zarn_config SET zarn_config_data = '{\"id\":\"Bindings\",\"bindings\":" +
                   list + "}' WHERE zarn_config_id = 'Bindings'");
}

std::string NoProvider(const char* interface, const char* provider) {
    return std::string("LoadBindingsCommand - no provider for ") + interface +
           " loaded from zarn_config json bindings, loading null provider " + provider;
}

TEST_F(StartSequence, WithSyncOffTheWholeChainRunsAtTheEndOfTheFrameOfTheContexts) {
    // The boot is done by hand rather than through Boot, so that the test owns the frame loop and
    // can stop at the first frame that has the contexts.
    kernel::GameApplication::ResetStatics();
    game.engine = std::make_unique<eng::test::TestEngine>(e2e::BootOptions(game.content.Path()));
    app::StartGame();
    // Frame by frame: in the first frame that has the contexts, the sequence has run to its end.
    for (int frame = 0; frame < 60 && !(BootedGame::Root() && BootedGame::Root()->MainContext());
         ++frame) {
        // The condition is tested before each frame, so no further frame runs once the main
        // context exists; a sequence that finished one frame late would fail the checks below. The
        // limit of 60 keeps a failed boot from looping forever.
        game.engine->RunFrames(1);
    }
    ASSERT_NE(BootedGame::Root(), nullptr);
    EXPECT_TRUE(kernel::GameApplication::Instance()->ContextServicesInitDone());
    EXPECT_EQ(Lines("InitCommand: ZARN Initialisation is done").size(), 1u);
    // The last command made the kit's main controller under the kernel.
    auto* controller = eng::World::Current().FindObjectOfType<kit::QuibMainController>(true);
    ASSERT_NE(controller, nullptr);
    // Casting to a reference throws if the kernel is not an engine component, so there is no null
    // pointer to check here.
    EXPECT_EQ(controller->Owner()->Parent(),
              dynamic_cast<eng::Component&>(*kernel::GameApplication::Instance()).Owner());

    // The binding was consumed: a second StartSignal runs nothing.
    BootedGame::Main().GetInstance<kernel::StartSignal>()->Dispatch();
    // The capture still holds the lines of the boot, so a second run would raise this count to
    // two.
    EXPECT_EQ(Lines("InitCommand: Execute").size(), 1u);
}

TEST_F(StartSequence, BindingEntriesAreLoadedOneByOneAndTheRestGetNullProviders) {
    // The loaded and notLoaded lists hold type names as written in "Bind", while noProvider holds
    // complete console lines.
    struct Case {
        const char* what;
        std::string bindings;
        std::vector<std::string> loaded;      // "Successfully binded" entries
        std::vector<std::string> notLoaded;   // "did not load binding" entries
        std::vector<std::string> noProvider;  // in the table's order
    };
    // With no bindings at all, these twelve lines are expected. The comparison in the loop is
    // between vectors, so a changed order fails as well as a missing line.
    const std::vector<std::string> all = {
        NoProvider("ILocationManager", "NullLocations"),
        NoProvider("IYoxaCoreInitializer", "NullYoxaCoreInitializer"),
        NoProvider("IYoxaCoreServices", "NullYoxaCoreServices"),
        NoProvider("IAppsFlyer", "NullYoxaAppsFlyer"),
        NoProvider("ISocialNetworkService", "NullSocialNetworkProvider"),
        // ISocialService: the game context binds the platform games service itself.
        NoProvider("IRewardedAds", "NullRewardedAds"),
        NoProvider("IBannerAds", "NullBannerAds"),
        // IRateUsService: the game context binds the rate-us service itself.
        NoProvider("IAppInfo", "NullAppInfoService"),
        NoProvider("IShareService", "NullShareServiceProvider"),
        NoProvider("INotificationService", "NullNotificationService"),
        NoProvider("ICrashTools", "NullYoxaCrashTools"),
        NoProvider("IAnalyticsService", "NullAnalyticsProvider"),
    };
    // Drops one line and keeps the order of the others, so removing the rewarded ads line leaves
    // eleven.
    auto without = [&](const std::string& line) {
        std::vector<std::string> rest;
        for (const auto& l : all) {
            if (l != line) rest.push_back(l);
        }
        return rest;
    };
    // The entry binds the same class that the fallback would use, so only the log lines tell
    // whether the entry itself was loaded.
    const std::string rewarded =
        R"({"Bind":"kernel::IRewardedAds","To":"kernel::NullRewardedAds","Options":["ToSingleton","CrossContext"]})";
    // In the last case IBannerAds is refused for its option "Sometimes" and so still gets its null
    // provider line. INothing is not among the expected interfaces and adds none, which leaves the
    // same eleven lines as the second case.
    const Case cases[] = {
        {"an empty row: every interface its null provider", "[]", {}, {}, all},
        {"one entry suppresses only its own line",
         "[" + rewarded + "]",
         {"kernel::IRewardedAds"},
         {},
         without(NoProvider("IRewardedAds", "NullRewardedAds"))},
        {"unknown types and bad options are skipped, the rest still load",
         R"([{"Bind":"kernel::INothing","To":"kernel::NullRewardedAds"},)"
         R"({"Bind":"kernel::IBannerAds","To":"kernel::NullBannerAds","Options":["Sometimes"]},)" +
             rewarded + "]",
         {"kernel::IRewardedAds"},
         {"kernel::INothing", "kernel::IBannerAds"},
         without(NoProvider("IRewardedAds", "NullRewardedAds"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Bindings are read during the boot, so each case needs a game of its own; the fixture's
        // game stays unbooted in this test.
        BootedGame fresh;
        SetBindings(fresh, c.bindings);
        console.Clear();
        fresh.Boot();
        EXPECT_EQ(Lines("LoadBindingsCommand - no provider for "), c.noProvider);
        // The total is compared too, because the searches by type below would not notice an
        // additional entry being loaded.
        EXPECT_EQ(Lines("BindingLoading - Successfully binded").size(), c.loaded.size());
        for (const auto& type : c.loaded)
            EXPECT_EQ(Lines("Successfully binded: { Bind:" + type).size(), 1u) << type;
        for (const auto& type : c.notLoaded)
            EXPECT_EQ(Lines("did not load binding: { Bind:" + type).size(), 1u) << type;
        // A refused entry must not stop the sequence, so the services are ready in all the cases.
        EXPECT_TRUE(kernel::GameApplication::Instance()->ContextServicesInitDone());
    }
}

TEST_F(StartSequence, TimesLaunchedCountsEveryRun) {
    // Both runs share this folder, which is how the count gets from one run to the next. It is
    // local to the test and goes out of scope before the fixture's game, hence the explicit Stop
    // at the end.
    const eng::test::TempFolder data("glimmer-contexts");
    for (int run = 1; run <= 2; ++run) {
        // The first boot finds an empty folder and counts 1; the second finds the saved value and
        // counts 2.
        game.Boot(data.Path());
        EXPECT_EQ(eng::Prefs::GetInt("TimesLaunched"), run);
    }
    game.Stop();  // the engine saves into the folder as it ends
}

TEST_F(StartSequence, ACommandThatThrowsEndsStartUpWithACriticalLine) {
    // A provider whose construction throws breaks the injection of the third command.
    SetBindings(
        game,
        R"([{"Bind":"kernel::INotificationService","To":"contextstest::ThrowingNotifications",)"
        R"("Options":["ToSingleton","CrossContext"]}])");
    game.Boot();
    // The exception's text must survive both levels: the context's sequence reports it, and then
    // the start of the application does.
    EXPECT_TRUE(log.Contains(
        "the main context's start sequence failed: the start sequence threw: notifications broke"));
    EXPECT_TRUE(log.Contains(
        "failed to start the application: the start sequence threw: notifications broke"));
    // Start-up has to end visibly: no success line, and a request to quit instead of a game that
    // keeps running half started.
    EXPECT_FALSE(log.Contains("GameApplication succesfully finished Init!"));
    EXPECT_TRUE(eng::App::QuitRequested());
}

TEST_F(StartSequence, AKernelWithoutTheDatabaseModuleFailsClearly) {
    // This template keeps the application and the context root but has no database component, so
    // the start gets as far as looking for the database and fails there.
    game.Write(
        "Resources/Framework/Morvask_Application.tmpl.json",
        R"({"name": "Morvask_Application", "components": [{"type": "kernel::GameApplication"}],
                   "children": [{"name": "ContextRoot", "components": [{"type": "kernel::ContextRoot"}]}]})");
    game.Boot();
    EXPECT_TRUE(log.Contains("the kernel has no GameDbInitializer with an open database"));
    EXPECT_TRUE(log.Contains("failed to start the application"));
    EXPECT_TRUE(eng::App::QuitRequested());
}

// The switch counts only in a debug build, where it is enough by itself. Otherwise both server
// values must be equal and set, and "N/A" and the empty string count as missing. So a release
// build with the switch on and servers a and b gets no canvas, while a debug build without the
// switch gets one for a and a.
TEST(DebugCanvas, IsDueInDebugBuildsOrForTheSameSetServer) {
    struct Case {
        const char* what;
        bool debugBuild;
        bool debugEnabled;
        const char* server;
        const char* serverDev;
        bool due;
    };
    for (const Case& c : {
             Case{"release, same server", false, false, "http://a", "http://a", true},
             Case{"release, other servers", false, true, "http://a", "http://b", false},
             Case{"release, both missing", false, false, "N/A", "N/A", false},
             Case{"release, both empty", false, false, "", "", false},
             Case{"debug with the switch", true, true, "N/A", "N/A", true},
             Case{"debug without the switch, both missing", true, false, "N/A", "N/A", false},
             Case{"debug without the switch, same server", true, false, "http://a", "http://a",
                  true},
         }) {
        EXPECT_EQ(kernel::InitCommand::DebugCanvasDue(c.debugBuild, c.debugEnabled, c.server,
                                                      c.serverDev),
                  c.due)
            << c.what;
    }
}

}  // namespace

// Notifications whose construction fails, named by a binding entry.
class ThrowingNotifications : public kernel::NullNotificationService {
public:
    // Throwing here means that no instance ever exists; the message is the text that the start-up
    // test looks for in the log.
    ThrowingNotifications() { throw std::runtime_error("notifications broke"); }
};

namespace {
// The initialiser runs with the program's statics, ahead of the tests, so that a binding entry can
// find the class by its string name. The bool exists only to give the lambda a variable to
// initialise.
const bool registered = [] {
    meta::Registry::Global()
        .Type<ThrowingNotifications>("contextstest::ThrowingNotifications")
        .Implements<kernel::INotificationService, kernel::IService>();
    return true;
}();
}  // namespace

}  // namespace contextstest
