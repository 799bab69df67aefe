/*
 * Checks how a suite becomes a list of rows and how a row shows the outcome of its case. Tests
 * build a suite that the main context has injected, open it through the booted panel and press
 * rows to run their cases. An action either answers at once or parks its callback in pending, so
 * that a test can answer late, after closing the list or even after destroying it. Rows are read
 * back as one string, the colour's name followed by the details, with grey for no result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/panel/DebugPanel.h"
#include "devtools/panel/DevtoolsBoot.h"
#include "devtools/suites/SuiteRows.h"
#include "devtools/suites/TestSuite.h"
#include "engine/test/ConsoleCapture.h"

namespace {

using devtools::TestCaseResult;
using devtools::TestCaseResultCode;
using devtools::TestPrecondition;
using devtools::TestResultCallback;
using devtoolstest::Rows;
using devtoolstest::Shown;

// Suites put together by the test, shown by the panel of the booted game.
class TestSuiteViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        boot.Boot();
        panel = devtoolstest::DevtoolsBoot::Panel();
        ASSERT_NE(panel, nullptr);
    }
    // Injection comes from the context of the running game, so this works only after SetUp has
    // booted it.
    std::shared_ptr<devtools::TestSuite> NewSuite() {
        auto suite = std::make_shared<devtools::TestSuite>();
        contextstest::BootedGame::Main().Inject(*suite);
        return suite;
    }
    // Gives back the list's root object, or null when the panel makes none.
    eng::SceneObject* Show(std::shared_ptr<devtools::TestSuite> suite) {
        return panel->LoadModal(std::move(suite), devtools::DebugPanel::kTestSuiteTemplate);
    }
    // An action that keeps its callbacks for the test to answer.
    devtools::TestAction Delayed() {
        // Every press of the row appends one callback, so an index into pending is the number of
        // the press. The action refers to the fixture and must not run after it.
        return [this](TestResultCallback callback) { pending.push_back(std::move(callback)); };
    }
    static devtools::TestAction Reports(TestCaseResultCode code, std::string details) {
        // The values are copied into the action, since it runs long after Reports has returned. It
        // answers within the press, so the row can be read right away without running frames.
        return [code, details](TestResultCallback callback) {
            callback(TestCaseResult::Create(code, details));
        };
    }

    eng::test::ConsoleCapture console;
    devtoolstest::DevtoolsBoot boot;
    devtools::DebugPanel* panel = nullptr;
    // Declared last, so callbacks left over are destroyed before the game is.
    std::vector<TestResultCallback> pending;
};

TEST_F(TestSuiteViewTest, RowsShowTheCasesInOrderUnderThePanelsParent) {
    auto suite = NewSuite();
    suite->AddTest(Reports(TestCaseResultCode::Success, "ok"), "First", "first details");
    suite->AddTest(Reports(TestCaseResultCode::Success, "ok"), "Second", "");
    eng::SceneObject* list = Show(suite);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetTransform().Parent(), panel->Owner()->GetTransform().Parent());
    const auto rows = Rows(list);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(devtoolstest::ButtonText(*rows[0]), "First");
    // Before the first press a row shows the details given to AddTest and no result colour.
    EXPECT_EQ(Shown(*rows[0]), "grey first details");
    EXPECT_EQ(devtoolstest::ButtonText(*rows[1]), "Second");
    // Being put under its new parent must not rescale a row.
    EXPECT_EQ(rows[0]->Owner()->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(TestSuiteViewTest, PreconditionsAreCheckedInOrderAndTheFirstUnmetIsShown) {
    bool ran = false;
    auto suite = NewSuite();
    // The met condition is passed over, the second one stops the check and supplies the text, and
    // the action is never reached.
    suite->AddTest([&ran](TestResultCallback) { ran = true; }, "Two unmet", "",
                   {TestPrecondition::Create([] { return true; }, "met"),
                    TestPrecondition::Create([] { return false; }, "first unmet"),
                    TestPrecondition::Create([] { return false; }, "second unmet")});
    const auto rows = Rows(Show(suite));
    ASSERT_EQ(rows.size(), 1u);
    devtoolstest::Press(*rows[0]);
    EXPECT_EQ(Shown(*rows[0]), "magenta first unmet");
    EXPECT_FALSE(ran);
}

TEST_F(TestSuiteViewTest, AFlagPreconditionIsTakenWhenTheSuiteIsBuilt) {
    bool ready = false;
    // Captures by reference, so the second call builds its suite with the changed flag.
    auto build = [&] {
        auto suite = NewSuite();
        suite->AddTest(Reports(TestCaseResultCode::Success, "ran"), "Flag", "", ready, "not ready");
        // The local suite pointer ends with this call, yet a later press still runs the case, so
        // the list does not depend on the caller keeping the suite.
        return Rows(Show(suite)).front();
    };
    devtools::TestCaseView* row = build();
    // The flag was handed over as a plain value when the case was added, so this change reaches
    // only a suite built afterwards.
    ready = true;
    devtoolstest::Press(*row);
    EXPECT_EQ(Shown(*row), "magenta not ready") << "frozen at build";
    devtools::TestCaseView* reopened = build();
    devtoolstest::Press(*reopened);
    EXPECT_EQ(Shown(*reopened), "green ran");
}

// Empty details leave the text that was there. The code 9 lies outside the named results and
// matches none of the four colours, so the row reads as grey.
TEST_F(TestSuiteViewTest, ResultsColourTheRowAndEmptyDetailsKeepTheText) {
    struct Case {
        const char* what;
        TestCaseResultCode code;
        std::string details;
        std::string shown;
    };
    const Case cases[] = {
        {"success", TestCaseResultCode::Success, "fine", "green fine"},
        {"failure", TestCaseResultCode::Failure, "broken", "red broken"},
        {"cannot arrange", TestCaseResultCode::CannotArrange, "no", "magenta no"},
        {"inconclusive", TestCaseResultCode::Inconclusive, "look", "yellow look"},
        {"empty details", TestCaseResultCode::Failure, "", "red case details"},
        {"an unknown code", static_cast<TestCaseResultCode>(9), "", "grey case details"},
    };
    for (const Case& c : cases) {
        auto suite = NewSuite();
        suite->AddTest(Reports(c.code, c.details), "Case", "case details");
        devtools::TestCaseView* row = Rows(Show(suite)).front();
        devtoolstest::Press(*row);
        EXPECT_EQ(Shown(*row), c.shown) << c.what;
    }
}

TEST_F(TestSuiteViewTest, EveryLateResultRecoloursItsRowAndTheLaterWins) {
    auto suite = NewSuite();
    suite->AddTest(Delayed(), "Delayed", "waiting");
    eng::SceneObject* list = Show(suite);
    devtools::TestCaseView* row = Rows(list).front();
    devtoolstest::Press(*row);
    devtoolstest::Press(*row);
    // The first run has not answered yet, and that does not block another one.
    ASSERT_EQ(pending.size(), 2u) << "a second press runs the case again";
    EXPECT_EQ(Shown(*row), "grey waiting");
    // Both answers are applied in the order they arrive: red "first", then green "second" over it.
    pending[0](TestCaseResult::Create(TestCaseResultCode::Failure, "first"));
    pending[1](TestCaseResult::Create(TestCaseResultCode::Success, "second"));
    EXPECT_EQ(Shown(*row), "green second");

    // Closing hides the list; a result still reaches the hidden row.
    devtoolstest::Press(*row);
    list->GetComponent<devtools::TestSuiteView>()->closeButton->onClick.Invoke();
    EXPECT_FALSE(list->ActiveSelf());
    // Index 2 is the callback of the third press, made just before closing.
    pending[2](TestCaseResult::Create(TestCaseResultCode::Failure, "after close"));
    EXPECT_EQ(Shown(*row), "red after close");

    // Once the list is gone a late result is dropped.
    devtoolstest::Press(*row);
    // The frame after this lets the destruction take effect before the last answer arrives. From
    // here on row points to an object that is gone and must not be read, so the check looks for a
    // logged exception instead.
    eng::SceneObject::Destroy(list);
    boot.game.engine->RunFrames(1);
    pending[3](TestCaseResult::Create(TestCaseResultCode::Success, "too late"));
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

TEST_F(TestSuiteViewTest, ASuiteWithNoCasesShowsAnEmptyListThatCloses) {
    // No cases is a valid suite: the list is still made and shown, and only its rows are absent.
    eng::SceneObject* list = Show(NewSuite());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(Rows(list).empty());
    EXPECT_TRUE(list->ActiveSelf());
    list->GetComponent<devtools::TestSuiteView>()->closeButton->onClick.Invoke();
    EXPECT_FALSE(list->ActiveSelf());
}

TEST_F(TestSuiteViewTest, AMissingTemplateMakesNothing) {
    // LoadModal is called directly because Show uses the standard template; null and a message
    // naming the path are the whole outcome.
    EXPECT_EQ(panel->LoadModal(NewSuite(), "Debug/TestSuites/Missing"), nullptr);
    EXPECT_TRUE(
        console.Contains("DebugPanel: no test-suite template \"Debug/TestSuites/Missing\""));
}

}  // namespace
