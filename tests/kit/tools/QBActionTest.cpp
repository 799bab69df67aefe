// The kit's action helpers: the unscaled image fade, the camera viewport slide and its pixel
// form, moves that call back, and the ping-pong scale that only Stop ends.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/ui/Graphic.h"
#include "kit/KitFixture.h"
#include "kit/tools/QBAction.h"

namespace kit::test {
namespace {

class Action : public KitFixture {
protected:
    Action() { Boot(); }
    // Time scale and screen size are global. A scale of 0 left behind by a failed test would hold
    // up later tests that run on game time.
    ~Action() override {
        eng::Time::SetTimeScale(1);
        eng::Screen::SetSize(1920, 1080);
    }
    // Frames until `done`, at most `maxFrames`; the game time they took.
    float Until(const std::function<bool()>& done, int maxFrames = 120) {
        const float start = eng::Time::GameTime();
        // Running out of frames is a failure in itself, so a move that never ends cannot pass for
        // a slow one.
        EXPECT_TRUE(engine.RunUntil(done, maxFrames));
        return eng::Time::GameTime() - start;
    }
    // One frame of the engine's virtual time, used to turn frame counts into seconds and as the
    // tolerance when durations are compared.
    static constexpr float kFrame = 1.0f / 30;
};

TEST_F(Action, TheImageFadeClampsItsTargetAndRunsOnUnscaledTime) {
    struct Case {
        const char* what;
        float alpha;
        float time;
        float timeScale;
        float endAlpha;
        int frames;  // to the end, at most
    };
    // Half a second is 15 frames at 30 a second; 17 leaves two to spare. Zero frames means the
    // result must be there as soon as the routine is started, without a frame being run.
    const Case cases[] = {
        {"a target above 1 fades to 1", 1.5f, 0.5f, 1, 1, 17},
        {"a time scale of 0 does not hold it", 1, 0.5f, 0, 1, 17},
        {"no time sets the target at once", 1, 0, 1, 1, 0},
        {"a time below 0 changes nothing", 1, -1, 1, 0.2f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* image = eng::SceneObject::Create("Image")->AddComponent<eng::Image>();
        image->color = {0.5f, 0.25f, 0.75f, 0.2f};
        eng::Time::SetTimeScale(c.timeScale);
        const eng::RoutineHandle fade =
            image->StartRoutine(QBAction::MoveImageAlpha(image, c.alpha, c.time));
        engine.RunFrames(c.frames);
        // For the cases without frames only the colour counts, not whether the handle already
        // reports the end.
        EXPECT_TRUE(fade.IsDone() || c.frames == 0);
        EXPECT_FLOAT_EQ(image->color.a, c.endAlpha);
        EXPECT_FLOAT_EQ(image->color.r, 0.5f);
        EXPECT_FLOAT_EQ(image->color.b, 0.75f);
        // Put back inside the loop, so the case with a scale of 0 does not affect the next.
        eng::Time::SetTimeScale(1);
    }
}

TEST_F(Action, PixelsAreAViewportFractionOfAScreen768High) {
    eng::Screen::SetSize(1536, 768);
    auto* camera = eng::SceneObject::Create("Camera")->AddComponent<eng::Camera>();
    // Starts at 0.1 so that setting x and adding to it give different results: 0.25 against 0.35.
    camera->rect = {0.1f, 0, 1, 1};
    // 384 pixels on a screen 768 high need no scaling, and 384 / 1536 gives 0.25 of the width. A
    // time of 0 applies it within the call, and the last argument only turns the sign round.
    QBAction::MoveCameraRectXByPixels(camera, 384, 0, false);
    EXPECT_FLOAT_EQ(camera->rect.x, 0.25f);
    QBAction::MoveCameraRectXByPixels(camera, 384, 0, true);
    EXPECT_FLOAT_EQ(camera->rect.x, -0.25f);  // the new x, not an offset
    // Without a camera the call must return and do nothing.
    QBAction::MoveCameraRectXByPixels(nullptr, 384, 0, true);
}

TEST_F(Action, TheViewportSlideEndsExactlyOnItsValue) {
    auto* camera = eng::SceneObject::Create("Camera")->AddComponent<eng::Camera>();
    camera->rect = {0, 0, 1, 1};
    const eng::RoutineHandle slide =
        camera->StartRoutine(QBAction::MoveCameraRectX(camera, 0.3f, 0.5f));
    // 8 frames are 0.267 of the 0.5 seconds, so an even slide to 0.3 stands at about 0.16, between
    // the two limits below.
    engine.RunFrames(8);
    EXPECT_GT(camera->rect.x, 0.1f);
    EXPECT_LT(camera->rect.x, 0.2f);
    const float took = Until([&] { return slide.IsDone(); });
    EXPECT_NEAR(8 * kFrame + took, 0.5f, 2 * kFrame);
    // Compared exactly, not nearly: the last step has to set the value itself and not a sum of
    // small steps, which could miss it by a rounding error.
    EXPECT_EQ(camera->rect.x, 0.3f);
    EXPECT_EQ(camera->rect.width, 1);
}

TEST_F(Action, MovesWithAndWithoutACallback) {
    eng::SceneObject* mover = eng::SceneObject::Create("Mover");
    eng::SceneObject* target = eng::SceneObject::Create("Target");
    target->GetTransform().SetPosition({3, 0, 0});
    target->GetTransform().SetEulerAngles({0, 0, 90});
    // Counts the calls, so a callback that runs twice fails just as one that never runs.
    int calls = 0;
    const eng::RoutineHandle follow = Controller().StartRoutine(QBAction::MoveSceneObject(
        mover, target->GetTransform(), 0.5f, tween::Ease::Linear, [&] { ++calls; }));
    target->GetTransform().SetPosition({9, 9, 9});  // read at the call, not later
    Until([&] { return follow.IsDone(); });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mover->GetTransform().Position(), (eng::Vector3{3, 0, 0}));
    EXPECT_NEAR(mover->GetTransform().EulerAngles().z, 90, 0.01f);

    // An empty callback must be accepted and skipped, as calling an empty std::function throws.
    const eng::RoutineHandle silent = Controller().StartRoutine(
        QBAction::MoveSceneObject(mover, {1, 1, 1}, {0, 0, 0}, 0.5f, tween::Ease::Linear, {}));
    Until([&] { return silent.IsDone(); });
    EXPECT_EQ(mover->GetTransform().Position(), (eng::Vector3{1, 1, 1}));

    // The short form moves the local position under a moved parent.
    mover->GetTransform().SetParent(&target->GetTransform(), false);
    const eng::RoutineHandle local =
        Controller().StartRoutine(QBAction::MoveSceneObject(mover, {0, 2, 0}, 0.5f));
    Until([&] { return local.IsDone(); });
    // The parent stands at 9, 9, 9 and is turned by 90 degrees, so a move of the world position to
    // 0, 2, 0 would leave a different local position.
    EXPECT_EQ(mover->GetTransform().LocalPosition(), (eng::Vector3{0, 2, 0}));
}

TEST_F(Action, ThePingPongScaleRunsUntilStopped) {
    eng::SceneObject* pulse = eng::SceneObject::Create("Pulse");
    // No handle is returned; the pulse is ended later through the object it runs on.
    QBAction::ScalePingPongTo(*pulse, {2, 2, 2}, 0.5f, tween::Ease::Linear);
    const auto scale = [pulse] { return pulse->GetTransform().LocalScale().x; };
    Until([&] { return scale() > 1.99f; });
    // Timed from the top of one swing to the bottom, so it measures a single leg: 0.5 seconds each
    // way, not for the round trip. The limits 1.99 and 1.01 sit just inside the ends, since a
    // frame need not land exactly on them.
    const float back = Until([&] { return scale() < 1.01f; });
    EXPECT_NEAR(back, 0.5f, 2 * kFrame);
    Until([&] { return scale() > 1.99f; });  // and on again
    // Five frames past the top bring the scale to roughly 1.67, so Stop comes in the middle of a
    // leg. It must leave the scale there, neither finishing the swing nor going back to the start.
    engine.RunFrames(5);
    QBAction::Stop(*pulse);
    const float stopped = scale();
    engine.RunFrames(30);
    EXPECT_EQ(scale(), stopped);
}

}  // namespace
}  // namespace kit::test
