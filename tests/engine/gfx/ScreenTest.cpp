/*
 * Checks that the screen takes its size and density from the engine's options, and that values set
 * later are brought into range instead of being kept as given.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gfx/Screen.h"
#include "engine/test/TestEngine.h"

namespace {

using eng::Rect;
using eng::Screen;

TEST(ScreenTest, AnEngineStartsFromItsOptions) {
    eng::EngineOptions options;
    options.screenWidth = 1024;
    options.screenHeight = 768;
    options.screenDpi = 160;
    eng::test::TestEngine driver(options);
    EXPECT_EQ(Screen::Width(), 1024);
    EXPECT_EQ(Screen::Height(), 768);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 160);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1024, 768}));
}

TEST(ScreenTest, TheSafeAreaStaysOnTheScreen) {
    // The table rests on a default screen of 1920 x 1080: a rectangle starting at (1800, 1000)
    // keeps 120 x 80 of its 500 x 500, and one starting at -50 loses its first 50 on both axes.
    eng::test::TestEngine driver;
    struct Case {
        const char* what;
        Rect set;
        Rect expected;
    };
    const Case cases[] = {
        {"inside", {10, 20, 100, 200}, {10, 20, 100, 200}},
        {"over the right and top edges", {1800, 1000, 500, 500}, {1800, 1000, 120, 80}},
        {"below and left of the screen", {-50, -50, 100, 100}, {0, 0, 50, 50}},
        {"wholly outside", {3000, 3000, 10, 10}, {1920, 1080, 0, 0}},
        {"negative size", {100, 100, -50, -50}, {100, 100, 0, 0}},
        {"not finite", {NAN, 0, INFINITY, 10}, {0, 0, 0, 10}},
    };
    for (const Case& c : cases) {
        Screen::SetSafeArea(c.set);
        EXPECT_EQ(Screen::SafeArea(), c.expected) << c.what;
    }
    // A new size drops the safe area set last, and the whole screen counts again.
    Screen::SetSize(800, 600);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 800, 600})) << "a new size";
    Screen::SetDpi(-3);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 0) << "a negative density";
}

}  // namespace
