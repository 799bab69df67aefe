// The debug overlay in the whole game: made by the start sequence against a development server,
// kept across a scene load and driven by taps, its suites asking the game server; absent when
// neither rule lets it in.
#include <gtest/gtest.h>

#include <chrono>

#include "devtools/panel/DebugCanvas.h"
#include "devtools/panel/DebugPanel.h"
#include "devtools/panel/DevtoolsBoot.h"
#include "devtools/suites/SuiteRows.h"
#include "devtools/suites/TestSuiteView.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/test/ConsoleCapture.h"
#include "support/Exchanges.h"

namespace {

// Boots the game with the debug tools against a test server and drives the overlay by taps on
// named objects, then repeats the boot with settings that must keep the overlay out. The first
// test needs its order: the canvas has to outlive a scene load before its toggle is tapped, and
// the panel has to be open before its buttons are. Files that change the outcome are written
// before Boot, which starts the game.
TEST(DebugOverlayTest, AgainstTheDevelopmentServerTheCanvasSurvivesALoadAndAnswersTaps) {
    eng::test::ConsoleCapture console;
    devtoolstest::DevtoolsBoot boot;
    boot.Boot();
    devtools::DebugCanvas* canvas = devtoolstest::DevtoolsBoot::Canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->Owner()->SurvivesLoads());

    eng::SceneManager::LoadScene("CoverPage");
    boot.game.engine->RunFrames(3);
    ASSERT_EQ(eng::SceneManager::GetActiveScene()->Name(), "CoverPage");
    ASSERT_EQ(devtoolstest::DevtoolsBoot::Canvas(), canvas) << "the same canvas after the load";

    devtools::DebugPanel* panel = devtoolstest::DevtoolsBoot::Panel();
    ASSERT_TRUE(boot.game.engine->TapObject("DebugCanvas/DebugToggle"));
    ASSERT_TRUE(panel->Owner()->ActiveSelf()) << "the toggle shows the panel";
    // Read before the tap, so that the difference below covers the skip. The clock may run on
    // between the two readings, hence at least an hour there, while the skipped amount itself is
    // exact.
    const auto before = panel->serverTime->GetLocalTime();
    ASSERT_TRUE(boot.game.engine->TapObject("DebugCanvas/DebugPanel/Hour"));
    EXPECT_EQ(panel->serverTime->SkipTimeForDebug(), std::chrono::hours(1));
    EXPECT_GE(panel->serverTime->GetLocalTime() - before, std::chrono::hours(1));
    // The label is compared after one more frame, which gives the panel time to show the new
    // clock.
    boot.game.engine->RunFrames(1);
    EXPECT_EQ(panel->localTime->text,
              online::ServerTime::ToPrefsText(panel->serverTime->GetLocalTime()));

    // The teams suite asks the game server for the player's country.
    ASSERT_TRUE(boot.game.engine->TapObject("DebugCanvas/DebugPanel/TeamsSuite"));
    auto* list = eng::World::Current().FindObjectOfType<devtools::TestSuiteView>();
    ASSERT_NE(list, nullptr);
    const auto rows = devtoolstest::Rows(list->Owner());
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(devtoolstest::ButtonText(*rows[0]), "Get Country");
    ASSERT_TRUE(boot.game.engine->TapObject("DebugCanvas/DebugTestSuite/Layout/DebugTest/Act"));
    // The answer arrives over several frames. A grey mark means that it is still awaited, so the
    // wait ends on success and failure alike, and the check below tells which it was.
    testsupport::RunUntilAnswered(
        *boot.game.engine, [&] { return devtoolstest::Mark(*rows[0]) != "grey"; }, 300);
    EXPECT_EQ(devtoolstest::Shown(*rows[0]), "green Country name:USA");
    EXPECT_EQ(boot.server.Requests().back().path, "/country");
}

TEST(DebugOverlayTest, WithTheDebugSwitchOffAndOtherServersThereIsNoCanvas) {
    eng::test::ConsoleCapture console;
    devtoolstest::DevtoolsBoot boot;
    boot.game.Write("Resources/Framework/Config/connection.json",
                    devtoolstest::ConnectionConfig("", boot.server.BaseUrl()));
    boot.game.Write(
        "Resources/ZarnSettingsData.asset.json",
        R"({"type": "kernel::ZarnSettingsData", "fields": {"_isDebugEnabled": false}})");
    boot.Boot();
    // Makes sure the start-up is over, so that the missing canvas means it was refused and not
    // that it is yet to come.
    ASSERT_FALSE(kernel::GameApplication::InitInProgress());
    EXPECT_EQ(devtoolstest::DevtoolsBoot::Canvas(), nullptr);
    EXPECT_EQ(devtoolstest::DevtoolsBoot::Panel(), nullptr);
}

}  // namespace
