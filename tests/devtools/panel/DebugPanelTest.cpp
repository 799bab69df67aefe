#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "devtools/panel/DebugButton.h"
#include "devtools/panel/DebugPanel.h"
#include "devtools/panel/DevtoolsBoot.h"
#include "devtools/suites/SuiteRows.h"
#include "devtools/suites/TestSuiteView.h"
#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Prefs.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "online/network/NetworkCheck.h"
#include "online/sync/ServerTime.h"

namespace {

class DebugPanelTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests use the panel without
    // checking it again.
    void SetUp() override {
        boot.Boot();
        // The pointer belongs to this boot. A test that boots again has to look the panel up
        // afresh, as the toggle test does through PanelObject.
        panel = devtoolstest::DevtoolsBoot::Panel();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->serverTime, nullptr) << "the main context injected the panel";
    }
    eng::test::TestEngine& Engine() { return *boot.game.engine; }
    // The argument true includes inactive objects in the search. The result is null when there is
    // no button, so callers assert on it.
    devtools::DebugButton* Button() {
        return eng::World::Current().FindObjectOfType<devtools::DebugButton>(true);
    }

    // Declared before the boot, so it also captures what the game writes while starting. Tests
    // that look for the absence or the number of lines clear it first.
    eng::test::ConsoleCapture console;
    devtoolstest::DevtoolsBoot boot;
    devtools::DebugPanel* panel = nullptr;
};

TEST_F(DebugPanelTest, StartsHiddenAndShowsTheServerTheClockAndThePlayer) {
    EXPECT_FALSE(panel->Owner()->ActiveSelf());
    // The address is already filled in while the panel is hidden; the clock and the player are
    // compared after a shown frame.
    EXPECT_EQ(panel->serverAddress->text, "Server:" + boot.server.BaseUrl());
    panel->Owner()->SetActive(true);
    Engine().RunFrames(1);
    EXPECT_EQ(panel->localTime->text,
              online::ServerTime::ToPrefsText(panel->serverTime->GetLocalTime()));
    EXPECT_EQ(panel->playerId->text, panel->playerInfoService->PlayerId());
}

// Without a game canvas a press simply flips the panel. With one there are three states in a ring:
// game canvas, then panel, then neither.
TEST_F(DebugPanelTest, TheToggleCyclesThroughTheGameCanvasWhenThereIsOne) {
    struct Case {
        const char* what;
        bool gameCanvas;
        // After each press: panel shown, game canvas shown.
        std::vector<std::pair<bool, bool>> presses;
    };
    // The order matters: the template written for the second case stays in the content, so the
    // case without a canvas has to come first.
    const Case cases[] = {
        {"without a game canvas", false, {{true, false}, {false, false}}},
        {"with one", true, {{false, true}, {true, false}, {false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the boot, because the button already has its game view, or none, when the
        // boot is over.
        if (c.gameCanvas) {
            boot.game.Write("Resources/Debug/GameDebugCanvas.tmpl.json",
                            R"({"name": "GameDebugCanvas"})");
        }
        boot.Boot();
        devtools::DebugButton* button = Button();
        ASSERT_NE(button, nullptr);
        eng::SceneObject* panelObject = devtoolstest::DevtoolsBoot::PanelObject();
        ASSERT_EQ(button->GameDebugView() != nullptr, c.gameCanvas);
        EXPECT_EQ(console.Contains("Loaded game debug canvas..."), c.gameCanvas);
        EXPECT_FALSE(panelObject->ActiveSelf());
        for (const auto& [panelShown, gameShown] : c.presses) {
            ASSERT_TRUE(Engine().TapObject("DebugCanvas/DebugToggle"));
            EXPECT_EQ(panelObject->ActiveSelf(), panelShown);
            // Without a canvas GameDebugView is null and must not be dereferenced.
            if (c.gameCanvas) {
                EXPECT_EQ(button->GameDebugView()->ActiveSelf(), gameShown);
            }
        }
        // Drops this case's "Loaded game debug canvas..." line, so that the next case is judged by
        // its own boot.
        console.Clear();
    }
}

TEST_F(DebugPanelTest, TheHourButtonMovesTheGameClockOnAnHourAPress) {
    panel->Owner()->SetActive(true);
    Engine().RunFrames(1);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Engine().TapObject("DebugCanvas/DebugPanel/Hour"));
    EXPECT_EQ(panel->serverTime->SkipTimeForDebug(), std::chrono::hours(3));
    // The skips add up: 3 hours from the taps, 24 from the day and one minute give 27 hours and 1
    // minute.
    panel->OnSkipTime("Day");
    panel->OnSkipTime("Minute");
    EXPECT_EQ(panel->serverTime->SkipTimeForDebug(),
              std::chrono::hours(27) + std::chrono::minutes(1));
    // An unknown name is reported and leaves the sum as it was, which the repeated comparison
    // below shows.
    panel->OnSkipTime("Week");
    EXPECT_TRUE(console.Contains("DebugPanel: no time skip named \"Week\""));
    EXPECT_EQ(panel->serverTime->SkipTimeForDebug(),
              std::chrono::hours(27) + std::chrono::minutes(1));
}

// The expectation is computed from the kind of build, so the test holds in both. Where faking is
// not allowed, the request is refused and the switch has to stay off rather than show what was
// asked for.
TEST_F(DebugPanelTest, FakingNoConnectionFollowsTheNetworkCheck) {
    const bool allowed = eng::App::IsDebugBuild();  // development builds only
    panel->ToggleFakeNoConnection();
    EXPECT_EQ(panel->networkCheck->IsFakingNoConnection(), allowed);
    EXPECT_EQ(panel->fakeNoNetworkToggle->IsOn(), allowed) << "the switch shows what holds";
    panel->ToggleFakeNoConnection();
    EXPECT_FALSE(panel->networkCheck->IsFakingNoConnection());
    EXPECT_FALSE(panel->fakeNoNetworkToggle->IsOn());
}

TEST_F(DebugPanelTest, ASubmittedPlayerIdSwitchesTheServerPlayer) {
    panel->Owner()->SetActive(true);
    Engine().RunFrames(1);
    // The tap gives the field the focus that Type needs. The id is submitted when the editing
    // ends, here by a tap on another widget; the hour this adds to the clock plays no part.
    ASSERT_TRUE(Engine().TapObject("DebugCanvas/DebugPanel/PlayerIdToSwitch"));
    Engine().Type("4242");
    ASSERT_TRUE(Engine().TapObject("DebugCanvas/DebugPanel/Hour"));  // ends the editing
    EXPECT_TRUE(console.Contains("SwitchUser - switching to playerId 4242"));
    EXPECT_EQ(panel->playerInfoService->PlayerId(), "4242");

    // Without this the line of the switch to 4242 would make the check for no "SwitchUser" fail.
    console.Clear();
    panel->OnSubmitNewPlayerId("");
    EXPECT_TRUE(console.Contains("DebugPanel: no player id entered; the player stays"));
    EXPECT_FALSE(console.Contains("SwitchUser"));
    EXPECT_EQ(panel->playerInfoService->PlayerId(), "4242");
}

// OnTestLogging flips the capture on and off, so the three calls leave it on, off and on again. Of
// the lines written, only "first" and "second" fall into an open stretch; the exception does too
// but is left out by its kind.
TEST_F(DebugPanelTest, TheLogViewCapturesEachLineOnceWhileShown) {
    console.Clear();  // the boot's own lines
    eng::Console::Log("before the view");
    panel->OnTestLogging();
    eng::Console::Log("first");
    eng::Console::LogException("an exception stays out");
    panel->OnTestLogging();
    eng::Console::Log("while hidden");
    panel->OnTestLogging();
    eng::Console::LogWarning("second");
    EXPECT_EQ(panel->LogData(), "first\nsecond\n");
    EXPECT_EQ(panel->DebugData(), "first\nsecond\n");
    EXPECT_EQ(console.Count("first"), 1) << "the earlier listeners still get every line";
    EXPECT_EQ(console.Count("while hidden"), 1);

    // The text gathers while the panel object is inactive; the widget gets it once the panel is
    // shown and a frame has run.
    panel->Owner()->SetActive(true);
    Engine().RunFrames(1);
    EXPECT_EQ(panel->log->text, panel->LogData()) << "the view shows the captured text";
    panel->ClearLog();
    EXPECT_EQ(panel->LogData(), "");
    EXPECT_EQ(panel->DebugData(), "");
}

// The limit is tested when a line arrives, before it is added. A buffer of 15,001 may therefore
// stand until then; it is cut to its first 14,000 characters, which loses the newest text and its
// line end, so "next" follows the last "a" directly.
TEST_F(DebugPanelTest, ALongLogIsCutToItsOldestTextBeforeTheNextLine) {
    struct Case {
        const char* what;
        size_t length;     // of the buffer, its line end counted
        std::string kept;  // what is left of it when the next line comes
    };
    const Case cases[] = {
        {"15,001 characters are cut to the first 14,000", 15001, std::string(14000, 'a')},
        {"15,000 are kept", 15000, std::string(14999, 'a') + "\n"},
    };
    // Called once, outside the loop, because a second call would switch the capture off again.
    panel->OnTestLogging();
    for (const Case& c : cases) {
        panel->ClearLog();
        // The view adds a line end to each line, so one character fewer gives a buffer of exactly
        // c.length.
        eng::Console::Log(std::string(c.length - 1, 'a'));
        ASSERT_EQ(panel->LogData().size(), c.length) << c.what;
        eng::Console::Log("next");
        EXPECT_EQ(panel->LogData(), c.kept + "next\n") << c.what;
        EXPECT_EQ(panel->DebugData(), panel->LogData()) << c.what;
    }
}

TEST_F(DebugPanelTest, TheMailGoesToTheConfiguredAddressWithSpacesEscaped) {
    // The body of the mail is taken from the captured text, so the capture has to be on before the
    // line is logged.
    panel->OnTestLogging();
    eng::Console::Log("a line + more");
    panel->defaultAdminEmail = "support@example.invalid";
    eng::App::SetDeviceModel("Test Phone");
    panel->ReportLog();
    ASSERT_EQ(eng::App::OpenedUrls().size(), 1u);
    const std::string& url = eng::App::OpenedUrls().front();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the address begins with this text.
    EXPECT_EQ(
        url.rfind("mailto:support@example.invalid?subject=Glimmerfall%20-%20Device%20log&body="
                  "Please%20Enter%20your%20message%20here%20%0A",
                  0),
        0u)
        << url;
    EXPECT_NE(url.find("Model%3A%20Test%20Phone"), std::string::npos);
    // The plus sign of the logged line becomes %2B and its line end %0A. That leaves no literal
    // plus in the address, which the next check relies on.
    EXPECT_NE(url.find("a%20line%20%2B%20more%0A"), std::string::npos);
    EXPECT_EQ(url.find('+'), std::string::npos) << "never a \"+\" for a space";
    EXPECT_EQ(url.find(' '), std::string::npos);
    EXPECT_TRUE(console.Contains("DebugPanel: Email sent to support@example.invalid body: "));

    console.Clear();
    panel->defaultAdminEmail.clear();
    panel->ReportLog();
    // The single address is the one opened above; the second report adds none.
    EXPECT_EQ(eng::App::OpenedUrls().size(), 1u) << "no address: nothing opens";
    EXPECT_TRUE(console.Contains("DebugPanel: no address to mail the log to"));
}

TEST_F(DebugPanelTest, SeeThroughLetsTouchesPassAndLocksTheLogButtons) {
    // Each pass flips the mode once, so the second one also proves that everything returns to its
    // normal state.
    for (const bool on : {true, false}) {
        panel->TransparencyToggle();
        EXPECT_EQ(panel->Transparency(), on);
        EXPECT_EQ(panel->SendEmailBttn->interactable, !on);
        EXPECT_EQ(panel->ClearLogBttn->interactable, !on);
        EXPECT_EQ(panel->scrollRect->Owner()->GetComponent<eng::Image>()->raycastTarget, !on);
        EXPECT_EQ(panel->debugViewBackground->color.a, on ? 0.0f : 1.0f);
    }
}

TEST_F(DebugPanelTest, EachSuiteButtonOpensANewListOfItsRows) {
    struct Case {
        const char* button;
        std::vector<std::string> rows;
    };
    // The events suite has four rows here because the player has no name yet; with a name it gains
    // a fifth, "Set Player Name". The two empty texts are the request suite's unnamed cases.
    const Case cases[] = {
        {"RequestsSuite", {"", ""}},
        {"EventsSuite",
         {"Register to Event", "Get top leaderboard", "Get neighbors leaderboard",
          "Update Event Score"}},
        {"EnergySuite", {"Consume Energy", "Charge Energy"}},
        {"TeamsSuite", {"Get Country", "Get Teams by name"}},
        {"PublishingSuite",
         {"Show Session Start", "Show Rewarded Ads", "Show Interstitial", "Show Banners",
          "Hide Banners", "MoreApps"}},
        {"SocialSuite", {"Connect to Game Center", "Show Leaderboard", "Show Achievements"}},
        {"StoreSuite", {"Any Item Available To Buy"}},
    };
    panel->Owner()->SetActive(true);
    Engine().RunFrames(1);
    for (const Case& c : cases) {
        ASSERT_TRUE(Engine().TapObject(std::string("DebugCanvas/DebugPanel/") + c.button))
            << c.button;
        // Inactive objects are not asked for here, so a closed list from an earlier pass is passed
        // over and the view found is the new one.
        auto* view = eng::World::Current().FindObjectOfType<devtools::TestSuiteView>();
        ASSERT_NE(view, nullptr) << c.button;
        std::vector<std::string> rows;
        for (const auto* row : devtoolstest::Rows(view->Owner()))
            rows.push_back(devtoolstest::ButtonText(*row));
        EXPECT_EQ(rows, c.rows) << c.button;
        // The list is a sibling of the panel, not a child of it.
        EXPECT_EQ(view->Owner()->GetTransform().Parent(), panel->Owner()->GetTransform().Parent());
        // Closed, so the next button's list is the only one shown.
        view->closeButton->onClick.Invoke();
        EXPECT_FALSE(view->Owner()->ActiveSelf()) << c.button;
    }
}

}  // namespace
