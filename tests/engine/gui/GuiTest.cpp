/*
 * Drives the immediate-mode GUI through a headless engine and checks what it leaves behind.
 * Behaviours issue Gui calls from DrawOverlay, the test runs frames one at a time, and then it
 * reads Gui::FrameCalls(), which holds the record of the latest frame, or the rectangle a window
 * has moved to. Pointer input has to be queued before the RunFrames call that is to see it. The
 * last test needs no frames: it compares GuiStyle's text measurement with that of a UI Text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/SceneObject.h"
#include "engine/gfx/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"

namespace {

using eng::Gui;
using eng::GuiCallKind;
using eng::Rect;
using eng::TouchPhase;

// Runs whatever the test gives it in each DrawOverlay.
class Overlay : public eng::Behaviour {
public:
    std::function<void()> draw;
    void DrawOverlay() override {
        if (draw) draw();
    }
};

// A frame-rate style window: its whole screen is the drag area while dragging is allowed.
class DraggableWindow : public eng::Behaviour {
public:
    // Both input and result: each DrawOverlay passes it to Gui::Window and stores the rectangle
    // that comes back, so a drag carries over from frame to frame.
    Rect rect{10, 10, 75, 50};
    bool allowDrag = true;
    void DrawOverlay() override {
        rect = Gui::Window(
            0, rect,
            [this](int) {
                // Coordinates in here are relative to the window, so (0, 0) is its own corner and
                // not the screen's.
                Gui::Label({0, 0, rect.width, rect.height}, "30.0 FPS");
                if (allowDrag) {
                    Gui::DragWindow({0, 0, static_cast<float>(eng::Screen::Width()),
                                     static_cast<float>(eng::Screen::Height())});
                }
            },
            "");
    }
};

// A point given from the top left, as the touch driver wants it (from the bottom left).
eng::Vector2 OnScreen(float x, float y) {
    // Only y is flipped: a point 30 below the top becomes Height() - 30 above the bottom.
    return {x, static_cast<float>(eng::Screen::Height()) - y};
}

TEST(GuiTest, AFramesRecordHoldsOnlyThatFramesCalls) {
    eng::test::TestEngine engine;
    auto* overlay = eng::SceneObject::Create("Overlay")->AddComponent<Overlay>();
    int frame = 0;
    overlay->draw = [&] {
        ++frame;
        // DrawOverlay still runs in the second frame but issues no call, so an empty record then
        // shows that the first frame's label was dropped.
        if (frame == 1) Gui::Label({1, 2, 30, 20}, "once");
    };
    engine.RunFrames(1);
    ASSERT_EQ(Gui::FrameCalls().size(), 1u);
    EXPECT_EQ(Gui::FrameCalls()[0].kind, GuiCallKind::Label);
    EXPECT_EQ(Gui::FrameCalls()[0].text, "once");
    EXPECT_EQ(Gui::FrameCalls()[0].rect, (Rect{1, 2, 30, 20}));
    engine.RunFrames(1);
    EXPECT_TRUE(Gui::FrameCalls().empty());
}

TEST(GuiTest, CallsOutsideTheOverlayPassAreErrorsAndRecordNothing) {
    eng::test::TestEngine engine;
    eng::test::ConsoleCapture console;
    Gui::Label({0, 0, 10, 10}, "outside");
    // Outside the pass the window returns the rectangle it was given, so a caller that assigns the
    // result back keeps its position.
    const Rect kept = Gui::Window(
        3, {5, 5, 10, 10}, [](int) {}, "");
    EXPECT_EQ(kept, (Rect{5, 5, 10, 10}));
    EXPECT_TRUE(Gui::FrameCalls().empty());
    EXPECT_TRUE(console.Contains("Gui.Label can only be called inside DrawOverlay"));
    EXPECT_TRUE(console.Contains("Gui.Window can only be called inside DrawOverlay"));
}

TEST(GuiTest, ColourAndDepthAreRecordedAndStartAfreshForEachBehaviour) {
    eng::test::TestEngine engine;
    auto* first = eng::SceneObject::Create("First")->AddComponent<Overlay>();
    auto* second = eng::SceneObject::Create("Second")->AddComponent<Overlay>();
    const eng::Color green{0, 1, 0, 1};
    first->draw = [&] {
        Gui::SetDepth(-5);
        Gui::SetColor(green);
        Gui::Box({0, 0, 50, 20}, "tinted");
    };
    // Sets neither colour nor depth, so its label would show green and -5 if the first behaviour's
    // state leaked into it.
    second->draw = [] { Gui::Label({0, 0, 50, 20}, "plain"); };
    engine.RunFrames(1);
    ASSERT_EQ(Gui::FrameCalls().size(), 2u);
    EXPECT_EQ(Gui::FrameCalls()[0].color, green);
    EXPECT_EQ(Gui::FrameCalls()[0].depth, -5);
    EXPECT_EQ(Gui::FrameCalls()[0].style, Gui::Skin().box);
    EXPECT_EQ(Gui::FrameCalls()[1].color, eng::Color::White());
    EXPECT_EQ(Gui::FrameCalls()[1].depth, 0);
}

TEST(GuiTest, AWindowsContentIsPlacedWithinIt) {
    eng::test::TestEngine engine;
    auto* window = eng::SceneObject::Create("Hud")->AddComponent<DraggableWindow>();
    window->rect = {100, 40, 75, 50};
    engine.RunFrames(1);
    // The window and its label make two records; DragWindow, though called, adds none.
    ASSERT_EQ(Gui::FrameCalls().size(), 2u);
    EXPECT_EQ(Gui::FrameCalls()[0].kind, GuiCallKind::Window);
    EXPECT_EQ(Gui::FrameCalls()[0].rect, (Rect{100, 40, 75, 50}));
    // The label was asked for at (0, 0, 75, 50) and is recorded in screen terms: 0 + 100 and 0 +
    // 40.
    EXPECT_EQ(Gui::FrameCalls()[1].rect, (Rect{100, 40, 75, 50}));
    EXPECT_EQ(Gui::FrameCalls()[1].windowId, 0);
    EXPECT_EQ(Gui::FrameCalls()[1].text, "30.0 FPS");
}

TEST(GuiTest, AWindowMovesWithAMouseDragThatStartsInItsDragArea) {
    struct Case {
        const char* what;
        bool allowDrag;
        eng::Vector2 press;  // from the top left
        Rect expected;
    };
    const Case cases[] = {
        {"press on the window drags it", true, {40, 30}, {70, 50, 75, 50}},
        {"press beside the window leaves it", true, {200, 30}, {10, 10, 75, 50}},
        {"no drag area leaves it", false, {40, 30}, {10, 10, 75, 50}},
    };
    for (const Case& c : cases) {
        // A new engine for each case keeps touches and windows of one case out of the next.
        eng::test::TestEngine engine;
        auto* window = eng::SceneObject::Create("Hud")->AddComponent<DraggableWindow>();
        window->allowDrag = c.allowDrag;
        engine.Touch(0, TouchPhase::Began, OnScreen(c.press.x, c.press.y));
        engine.RunFrames(1);
        engine.Touch(0, TouchPhase::Moved, OnScreen(c.press.x + 20, c.press.y + 10));
        engine.RunFrames(1);
        // The release position counts too: the window ends up moved by the full (60, 40), from
        // (10, 10) to (70, 50), not just by the (20, 10) of the Moved step.
        engine.Touch(0, TouchPhase::Ended, OnScreen(c.press.x + 60, c.press.y + 40));
        engine.RunFrames(1);
        // Moving after the release no longer drags.
        engine.Touch(0, TouchPhase::Began, OnScreen(500, 500));
        engine.RunFrames(1);
        EXPECT_EQ(window->rect, c.expected) << c.what;
    }
}

TEST(GuiTest, TextIsMeasuredByTheRuleOfUiTexts) {
    eng::test::TestEngine engine;
    auto* text = eng::SceneObject::Create("Text")->AddComponent<eng::Text>();
    text->text = "Grüße 24";
    text->fontSize = 20;
    eng::GuiStyle style;
    style.fontSize = 20;
    // The first two values add to the width, 2 + 2 = 4, and the last two to the height, 1 + 1 = 2.
    style.padding = {2, 2, 1, 1};
    const eng::Vector2 size = style.CalcSize(text->text);
    EXPECT_FLOAT_EQ(size.x, text->PreferredWidth() + 4);
    EXPECT_FLOAT_EQ(size.y, text->PreferredHeight() + 2);
    // Wider than the padding alone, so the equalities above cannot pass with both texts measured
    // as zero.
    EXPECT_GT(size.x, 4);
    text->text = "a\nb";
    EXPECT_FLOAT_EQ(style.CalcSize("a\nb").y, text->PreferredHeight() + 2);
}

}  // namespace
