/*
 * Tests an on-screen console that takes lines through static calls and shows them in pages, with
 * filters and colours. The static calls reach whichever console is the current instance, so the
 * fixture builds one complete console and replaces it when a test needs an empty one. Tests add
 * lines, page or filter, and then read the text component or the page label.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/console/DebugLoadingView.h"
#include "engine/SceneObject.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"

namespace {

using devtools::DebugLoadingView;

// A console with its text, page label and page buttons, its panel shown.
class DebugLoadingViewTest : public ::testing::Test {
protected:
    // The engine is a member and exists before this body runs, so objects can be made here.
    DebugLoadingViewTest() { Make(); }

    // A new console in place of the last one.
    void Make() {
        // The old console is destroyed and a frame is run before the new one appears, so the two
        // never compete to be the instance. On the first call there is none to remove.
        if (console) eng::SceneObject::Destroy(console->Owner());
        engine.RunFrames(1);
        eng::SceneObject* root = eng::SceneObject::Create("Console");
        root->SetActive(false);  // made once its references are set
        eng::SceneObject* panel = eng::SceneObject::Create("Panel");
        panel->GetTransform().SetParent(&root->GetTransform());
        text = panel->AddComponent<eng::Text>();
        eng::SceneObject* label = eng::SceneObject::Create("Page");
        label->GetTransform().SetParent(&root->GetTransform());
        pageText = label->AddComponent<eng::Text>();
        left = eng::SceneObject::Create("Left");
        left->GetTransform().SetParent(&root->GetTransform());
        console = root->AddComponent<DebugLoadingView>();
        console->text = text;
        console->debugPanel = panel;
        console->currentPageText = pageText;
        console->pageLeft = left;
        root->SetActive(true);
        engine.RunFrames(1);
    }

    static void Lines(int count) {
        for (int i = 0; i < count; ++i) DebugLoadingView::SetText("line " + std::to_string(i));
    }
    // Refreshes by hand first, so that the result does not depend on when the console redraws
    // itself.
    std::string Shown() {
        console->Refresh();
        return text->text;
    }

    eng::test::TestEngine engine;
    eng::test::ConsoleCapture capture;
    DebugLoadingView* console = nullptr;
    eng::Text* text = nullptr;
    eng::Text* pageText = nullptr;
    eng::SceneObject* left = nullptr;
};

// A line is its time, a colon and the text; the colour tags wrap the text alone, so the stamp
// stays plain.
TEST_F(DebugLoadingViewTest, LinesAreStampedAndColouredByKind) {
    DebugLoadingView::SetText("plain");
    DebugLoadingView::SetWarning("careful");
    DebugLoadingView::SetError("broken");
    DebugLoadingView::SetText("");
    const std::string shown = Shown();
    EXPECT_NE(shown.find(":plain\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find(":<color=#FFEB04>careful</color>\n"), std::string::npos);
    EXPECT_NE(shown.find(":<color=#FF0000>broken</color>\n"), std::string::npos);
    // Finding "0." at position 0 means the text begins with it.
    EXPECT_EQ(shown.rfind("0.", 0), 0u) << "seconds since the reset, two decimals";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 3) << "an empty text adds nothing";
}

TEST_F(DebugLoadingViewTest, PagesHoldAHundredAndOneLinesAndTheEightNewestStay) {
    struct Case {
        const char* what;
        int lines;
        int pages;
        const char* label;
    };
    // A page takes 101 lines, so 102 lines need two pages. 101 * 8 + 1 = 809 lines would start a
    // ninth, and the oldest page is dropped to keep eight.
    const Case cases[] = {
        {"the 101st line stays on page 1", 101, 1, ""},
        {"the 102nd starts page 2", 102, 2, "2/2"},
        {"nine pages started keep eight", 101 * 8 + 1, 8, "8/8"},
    };
    for (const Case& c : cases) {
        // A fresh console for each row, or the lines of the row before would count as well.
        Make();
        Lines(c.lines);
        EXPECT_EQ(console->PageCount(), c.pages) << c.what;
        // An empty label in the table means that the label and the page buttons are not checked
        // for that row.
        if (*c.label) {
            EXPECT_EQ(pageText->text, c.label) << c.what;
            EXPECT_TRUE(left->ActiveSelf()) << c.what << ": two pages show the page buttons";
        }
    }
}

TEST_F(DebugLoadingViewTest, PagingLeftAndRight) {
    console->PageLeft();
    EXPECT_FALSE(console->IsPaging()) << "a single page: nothing";
    EXPECT_EQ(console->CurrentPage(), 0);
    // 203 lines make pages of 101, 101 and 1. The walk below goes from 3 to 2 to 1, stays at 1,
    // returns through 2 to 3 and stays there. Reaching the newest page ends paging.
    Lines(101 * 2 + 1);
    ASSERT_EQ(console->PageCount(), 3);
    console->PageLeft();
    EXPECT_TRUE(console->IsPaging());
    EXPECT_EQ(pageText->text, "2/3");
    EXPECT_NE(Shown().find(":line 101\n"), std::string::npos) << "page 2 begins at line 101";
    console->PageLeft();
    console->PageLeft();
    EXPECT_EQ(pageText->text, "1/3") << "no page before the first";
    console->PageRight();
    console->PageRight();
    EXPECT_FALSE(console->IsPaging()) << "back on the newest page";
    EXPECT_EQ(pageText->text, "3/3");
    console->PageRight();
    EXPECT_EQ(pageText->text, "3/3");
}

TEST_F(DebugLoadingViewTest, AFilterIgnoresCaseAndTheColourModeKeepsEveryLine) {
    DebugLoadingView::SetText("Apple pie");
    DebugLoadingView::SetText("banana");
    DebugLoadingView::SetText("APPLE juice");
    console->UpdateFilter("APPLE");
    const std::string capitals = text->text;
    // Emptied in between, so the lower-case filter is applied afresh and its result can be
    // compared with the first.
    console->UpdateFilter("");
    console->UpdateFilter("apple");
    EXPECT_EQ(text->text, capitals);
    EXPECT_EQ(std::count(capitals.begin(), capitals.end(), '\n'), 2) << capitals;
    EXPECT_EQ(capitals.find("banana"), std::string::npos);

    console->UpdateFilter("");
    // In this mode a line that does not match is kept and the matches are marked. The mark has the
    // same colour as warnings, but no warning was logged here, so finding it proves the highlight.
    console->SetColorFilter(true);
    console->UpdateFilter("apple");
    EXPECT_NE(text->text.find("banana\n"), std::string::npos) << text->text;
    EXPECT_NE(text->text.find("<color=#FFEB04>"), std::string::npos);
    EXPECT_EQ(std::count(text->text.begin(), text->text.end(), '\n'), 3);
    console->UpdateFilter("");
    EXPECT_EQ(Shown().find("<color=#FFEB04>"), std::string::npos) << "the page again";
}

TEST_F(DebugLoadingViewTest, TheLogHandlerTakesWarningsErrorsAndExceptions) {
    // The message is cut to begin at ":Error:", which drops "before", and the trace follows after
    // ": ". The exception has no such marker and is kept whole. With an empty trace nothing is
    // appended, and an ordinary log is not shown.
    DebugLoadingView::Morvask_Logger_MessageLogged("before :Error: boom", "at here",
                                                   eng::LogKind::Error);
    DebugLoadingView::Morvask_Logger_MessageLogged("thrown", "at there", eng::LogKind::Exception);
    DebugLoadingView::Morvask_Logger_MessageLogged("odd", "", eng::LogKind::Warning);
    DebugLoadingView::Morvask_Logger_MessageLogged("chatter", "", eng::LogKind::Log);
    const std::string shown = Shown();
    EXPECT_NE(shown.find(":<color=#FF0000>:Error: boom: at here</color>"), std::string::npos)
        << shown;
    EXPECT_EQ(shown.find("before"), std::string::npos);
    EXPECT_NE(shown.find("<color=#FF0000>thrown: at there</color>"), std::string::npos);
    EXPECT_NE(shown.find("<color=#FFEB04>odd</color>"), std::string::npos);
    EXPECT_EQ(shown.find("chatter"), std::string::npos);
}

// The static calls have to cope with there being no instance. The last two calls have no
// expectation of their own; the test passes if they return.
TEST_F(DebugLoadingViewTest, ADestroyedConsoleIsNoLongerTheInstance) {
    EXPECT_EQ(DebugLoadingView::Instance(), console);
    eng::SceneObject::Destroy(console->Owner());
    engine.RunFrames(1);
    EXPECT_EQ(DebugLoadingView::Instance(), nullptr);
    DebugLoadingView::SetText("after");  // must not reach the destroyed console
    DebugLoadingView::SetExtraLoadingInfo("late");
}

// The engine here is created without any content, so the scene cannot be found; the request has to
// end in a message.
TEST_F(DebugLoadingViewTest, AMissingEngineSceneIsWarnedAndNothingLoads) {
    console->LoadInitScene();
    engine.RunFrames(1);
    EXPECT_TRUE(capture.Contains("DebugLoadingView: the build has no scene \"Init\""));
}

}  // namespace
