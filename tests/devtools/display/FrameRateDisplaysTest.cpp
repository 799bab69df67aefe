/*
 * Tests two frame rate displays and a switch that shows or hides a group of objects. The rate is
 * checked in two ways: by filling the counters directly, and by running an engine whose frames
 * have a fixed length, so that the expected text follows from arithmetic. The time scale is
 * global, so tests that change it set it back to 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/display/FpsCounterTxt.h"
#include "devtools/display/FrameTest.h"
#include "devtools/display/QuibHudFPS.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/gui/Gui.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"

namespace {

using devtools::QuibHudFPS;

constexpr eng::Color kGreen{0, 1, 0, 1};
// Written as fractions of 255 because the tests compare colours exactly; a rounded decimal could
// miss.
constexpr eng::Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
constexpr eng::Color kRed{1, 0, 0, 1};

// With a fixed step the rate is known in advance: 0.02 s a frame is 50 frames a second.
eng::EngineOptions Frames(float seconds) {
    eng::EngineOptions options;
    options.fixedStep = seconds;
    return options;
}

TEST(QuibHudFPSTest, TheRateIsTintedAndWrittenWithItsDecimals) {
    struct Case {
        const char* what;
        float rate;
        int decimals;
        const char* text;
        eng::Color tint;
    };
    // The limits belong to the outer colours: 30 itself is green and 15 itself is red, with yellow
    // in between. The number of decimals is held between 0 and 10, so 12 is written as 10 and -1
    // as 0.
    const Case cases[] = {
        {"30 is green", 30.0f, 1, "30.0", kGreen},
        {"15 is red", 15.0f, 1, "15.0", kRed},
        {"15.1 is yellow", 15.1f, 1, "15.1", kYellow},
        {"twelve decimals are ten", 20.0f, 12, "20.0000000000", kYellow},
        {"negative decimals are none", 20.0f, -1, "20", kYellow},
    };
    for (const Case& c : cases) {
        QuibHudFPS hud;
        hud.nbDecimal = c.decimals;
        // Ten frames with a sum of ten times the rate, so the mean is the rate again. FPS must
        // then zero both counters for the next sample.
        hud.accum = c.rate * 10;
        hud.frames = 10;
        hud.FPS();
        EXPECT_EQ(hud.sFPS, c.text) << c.what;
        EXPECT_EQ(hud.color, c.tint) << c.what;
        EXPECT_EQ(hud.frames, 0) << c.what;
        EXPECT_EQ(hud.accum, 0) << c.what;
    }
}

TEST(QuibHudFPSTest, ASampleWithNoFramesKeepsTheLastText) {
    QuibHudFPS hud;  // not started, so the switched-off kit does not remove it
    hud.accum = 300;
    hud.frames = 10;
    hud.FPS();
    // The first call has emptied the counters, so this one has no frames to divide by and must
    // leave text and colour alone.
    hud.FPS();
    EXPECT_EQ(hud.sFPS, "30.0");
    EXPECT_EQ(hud.color, kGreen);
}

TEST(QuibHudFPSTest, WithTheKitSwitchOffAPlacedWindowRemovesItself) {
    eng::test::TestEngine engine;
    eng::SceneObject* holder = eng::SceneObject::Create("Hud");
    holder->AddComponent<QuibHudFPS>();
    engine.RunFrames(2);
    // The holder itself stays, which is why it can still be asked; the component alone is gone,
    // and nothing was drawn.
    EXPECT_EQ(holder->GetComponent<QuibHudFPS>(), nullptr);
    EXPECT_TRUE(eng::Gui::FrameCalls().empty());
}

TEST(QuibHudFPSTest, MeasuresTheRealFrameRateScaledByTheGamesTimeScale) {
    eng::test::TestEngine engine(Frames(0.02f));
    eng::SceneObject* holder = eng::SceneObject::Create("Hud");
    holder->SetActive(false);
    auto* hud = holder->AddComponent<QuibHudFPS>();
    // Measured by hand: the switched-off kit would remove a started window.
    hud->SetEnabled(false);
    holder->SetActive(true);
    // The tick follows its frame, so it reads that frame's duration. Five frames of 0.02 s give a
    // mean of 50.
    for (int i = 0; i < 5; ++i) {
        engine.RunFrames(1);
        hud->Tick();
    }
    hud->FPS();
    EXPECT_EQ(hud->sFPS, "50.0");
    // The rate is multiplied by the time scale, so 50 becomes 0, which falls in the red range.
    eng::Time::SetTimeScale(0);
    engine.RunFrames(1);
    hud->Tick();
    hud->FPS();
    EXPECT_EQ(hud->sFPS, "0.0") << "a paused game shows 0";
    EXPECT_EQ(hud->color, kRed);
    eng::Time::SetTimeScale(1);
}

TEST(FpsCounterTxtTest, ShowsTheMeanRateTwiceASecond) {
    struct Case {
        const char* what;
        float timeScale;
        const char* text;
    };
    const Case cases[] = {
        {"frames of 0.02 s", 1.0f, "50.00 FPS"},
        {"a paused game", 0.0f, "0.00 FPS"},
    };
    for (const Case& c : cases) {
        eng::test::TestEngine engine(Frames(0.02f));
        eng::SceneObject* holder = eng::SceneObject::Create("Counter");
        auto* text = holder->AddComponent<eng::Text>();
        holder->AddComponent<devtools::FpsCounterTxt>();
        eng::Time::SetTimeScale(c.timeScale);
        // Ten frames are 0.2 s, short of the half second; twenty more make 0.6 s, just past the
        // first update. The paused case must update as well, so the interval cannot run on game
        // time.
        engine.RunFrames(10);
        EXPECT_EQ(text->text, "") << c.what << ": nothing before half a second";
        engine.RunFrames(20);
        EXPECT_EQ(text->text, c.text) << c.what;
        eng::Time::SetTimeScale(1);
    }
}

TEST(FrameTestTest, PressesHideFirstThenShow) {
    eng::test::TestEngine engine;
    // Used without an object of its own, since the press is called directly and needs nothing but
    // the two fields set below.
    devtools::FrameTest test;
    eng::SceneObject* a = eng::SceneObject::Create("A");
    eng::SceneObject* b = eng::SceneObject::Create("B");
    eng::Text* state = eng::SceneObject::Create("State")->AddComponent<eng::Text>();
    test._targetObj = {a, b};
    test._ObjState = state;
    // The objects start active, so the first press hides them. Both must follow together, and the
    // text names the state just reached.
    for (const bool shown : {false, true, false}) {
        test.HideOrShow();
        EXPECT_EQ(a->ActiveSelf(), shown);
        EXPECT_EQ(b->ActiveSelf(), shown);
        EXPECT_EQ(state->text, shown ? "true" : "false");
    }
}

}  // namespace
