/*
 * Feeds scripted presses to a gesture controller and counts the swipes it reports, under desktop
 * and mobile platform names. Each case gets a fresh engine and plays its steps one by one, with
 * frames run in between so that the controller sees them in order. The event, the log line and the
 * emptied position list are checked together at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "presentation/widgets/GestureController.h"

namespace presentation::test {
namespace {

struct Step {
    eng::TouchPhase phase;
    eng::Vector2 position;
    int frames = 1;  // run after the event
};

TEST(GestureControllerTest, OneSwipePerPressThatMovesPastTheThreshold) {
    using P = eng::TouchPhase;
    struct Case {
        const char* what;
        const char* platform;
        std::vector<Step> steps;
        int swipes;
    };
    // The first case passes the threshold early and is then held for 20 frames, so a controller
    // reporting on each frame would count too many. Moves of 0.04 on X, or 0.03 on both axes, must
    // stay below the threshold. The touch case that goes from 10 to 20 on Y counts once although
    // two moves were recorded.
    const Case cases[] = {
        {"mouse: a press that moves past it, held long",
         "LinuxPlayer",
         {{P::Began, {10, 10}},
          {P::Moved, {11, 10}},
          {P::Moved, {40, 10}, 20},
          {P::Ended, {40, 10}}},
         1},
        {"mouse: a press without movement",
         "LinuxPlayer",
         {{P::Began, {10, 10}, 10}, {P::Ended, {10, 10}}},
         0},
        {"mouse: a move within the threshold",
         "LinuxPlayer",
         {{P::Began, {10, 10}}, {P::Moved, {10.04f, 10}}, {P::Ended, {10.04f, 10}}},
         0},
        {"mouse: two presses that move",
         "LinuxPlayer",
         {{P::Began, {10, 10}},
          {P::Moved, {10, 30}},
          {P::Ended, {10, 30}},
          {P::Began, {10, 10}},
          {P::Moved, {30, 10}},
          {P::Ended, {30, 10}}},
         2},
        {"touch: moved past it on Y, reported when it ends",
         "Android",
         {{P::Began, {10, 10}}, {P::Moved, {10, 12}}, {P::Moved, {10, 20}}, {P::Ended, {10, 20}}},
         1},
        {"touch: ended without recorded positions",
         "Android",
         {{P::Began, {10, 10}, 5}, {P::Ended, {10, 10}}},
         0},
        {"touch: moved within the threshold",
         "IPhonePlayer",
         {{P::Began, {10, 10}}, {P::Moved, {10.03f, 10.03f}}, {P::Ended, {10.03f, 10.03f}}},
         0},
    };
    for (const Case& c : cases) {
        eng::test::ConsoleCapture console;
        eng::test::TestEngine engine;
        eng::App::SetPlatform(c.platform);
        auto* gestures = eng::SceneObject::Create("Gestures")->AddComponent<GestureController>();
        int swipes = 0;
        gestures->OnSwipeEvent.Subscribe([&] { ++swipes; });
        // Gives the new component a frame to start before the first press arrives.
        engine.RunFrames(1);
        for (const Step& step : c.steps) {
            engine.Touch(0, step.phase, step.position);
            engine.RunFrames(step.frames);
        }
        // Leaves room for a late or repeated report before the count is compared.
        engine.RunFrames(2);
        EXPECT_EQ(swipes, c.swipes) << c.what;
        EXPECT_EQ(console.Count("Swipe detected"), c.swipes) << c.what;
        EXPECT_TRUE(gestures->touchPositions.empty()) << c.what;
        // The platform is static state that outlives the engine of this case, so it is put back
        // for whatever runs next.
        eng::App::SetPlatform("LinuxPlayer");
    }
}

}  // namespace
}  // namespace presentation::test
