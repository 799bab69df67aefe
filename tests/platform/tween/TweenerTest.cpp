/*
 * Runs tweens on a test engine with virtual time and checks when they end, what they write and
 * what stops them. A test starts tweens through the shared tweener, advances whole frames and then
 * reads the target or what a callback noted. At 30 frames a second a length of 0.3 s is 9 frames,
 * and most expected counts follow from that. Callbacks often refer to locals of a test or a loop
 * pass, so their tweens must have ended or been cancelled before those locals go.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "platform/tween/Tweener.h"

namespace {

using eng::Color;
using eng::SceneObject;
using eng::Time;
using eng::Vector3;
using tween::Ease;
using tween::LoopType;
using tween::Tweener;

// The engine runs at 30 frames a second of virtual time.
class TweenerTest : public ::testing::Test {
protected:
    // The time scale is global; a test that slows or stops time would otherwise affect the next
    // one.
    void TearDown() override { Time::SetTimeScale(1); }

    // Runs frames until the completion has run or `limit` frames passed; the frames it took.
    int FramesUntil(const bool& done, int limit = 200) {
        // The flag is checked before each frame, so no frame runs after the one that sets it. If
        // it is already set the answer is 0, and if the limit runs out it is -1.
        const int start = Time::FrameCount();
        for (int i = 0; i < limit && !done; ++i) engine.RunFrames(1);
        return done ? Time::FrameCount() - start : -1;
    }

    eng::test::TestEngine engine;
    // The engine has to be declared above the tweener and the object, because both are obtained
    // from it while the fixture is being built.
    Tweener& tweener = Tweener::Current();
    SceneObject* object = SceneObject::Create("Target");
};

// The counts come from 30 frames a second: 0.3 s is 9 frames, a delay of 1/30 s adds one, and half
// speed doubles 9 to 18. At time scale 0 only the tween on unscaled time gets anywhere.
TEST_F(TweenerTest, ATweenEndsInTheFrameItsTimeIsReached) {
    struct Case {
        const char* what;
        float delay;
        float timeScale;
        bool ignoreTimeScale;
        int frames;  // after the start frame; -1: not within 200 frames
    } cases[] = {
        {"0.3 s", 0, 1, false, 9},
        {"0.3 s after a one-frame delay", 1.0f / 30, 1, false, 10},
        {"stalled at time scale 0", 0, 0, false, -1},
        {"on unscaled time at time scale 0", 0, 0, true, 9},
        {"half speed", 0, 0.5f, false, 18},
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        bool done = false;
        tweener.MoveLocal(*object, {1, 0, 0}, 0.3f)
            .SetDelay(c.delay)
            .SetIgnoreTimeScale(c.ignoreTimeScale)
            .OnComplete([&] { done = true; });
        EXPECT_EQ(FramesUntil(done), c.frames) << c.what;
        // The stalled tween is still running here, and its completion refers to this pass's
        // `done`.
        tweener.Cancel(*object);
    }
}

// Notes when its routine's wait ends, next to the tween of the same length.
class Waiter : public eng::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    // The waiter is passed in as a pointer, since a static coroutine has no `this`. It is resumed
    // once the wait is over and notes the frame number.
    static eng::Routine Wait(Waiter* self, float seconds) {
        co_yield eng::Seconds{seconds};
        self->journal->push_back("routine " + std::to_string(Time::FrameCount()));
    }
};

TEST_F(TweenerTest, ATweenAndAWaitOfOneLengthEndInOneFrameTheRoutineFirst) {
    auto* waiter = object->AddComponent<Waiter>();
    for (float seconds : {0.1f, 0.3f, 0.7f, 1.0f, 2.5f, 4.2f}) {
        std::vector<std::string> journal;
        // The journal lives for one pass only; both writers must have finished by the end of the
        // frames run below.
        waiter->journal = &journal;
        engine.RunFrames(7);  // start from a later, less round clock
        waiter->StartRoutine(Waiter::Wait(waiter, seconds));
        tweener.DelayedCall(*object, seconds, [&] {
            journal.push_back("tween " + std::to_string(Time::FrameCount()));
        });
        // Three spare frames cover the cut to a whole number and the start: 0.7 s gives 21 + 3 or,
        // if rounding falls just short, 20 + 3.
        engine.RunFrames(static_cast<int>(seconds * 30) + 3);
        ASSERT_EQ(journal.size(), 2u) << seconds;
        EXPECT_EQ(journal[0].substr(0, 8), "routine ") << seconds;
        // Without the prefixes "routine " (8 characters) and "tween " (6), only the frame numbers
        // remain, and they must be equal.
        EXPECT_EQ(journal[0].substr(8), journal[1].substr(6)) << seconds;
    }
}

TEST_F(TweenerTest, TheLastStepSetsTheExactEndValueBeforeTheCompletion) {
    // Values such as 1/3 have no exact float form, so the exact comparison below would catch an
    // end value that was interpolated and not set.
    const Vector3 to{0.7f, 1.0f / 3, -2.9f};
    object->GetTransform().SetLocalPosition({0.1f, 0.2f, 0.3f});
    Vector3 atCompletion{};
    bool done = false;
    // 0.37 s is 11.1 frames, so no frame falls exactly on the end. The last step must neither stop
    // short nor run past it, even with a curve that overshoots.
    tweener.MoveLocal(*object, to, 0.37f).SetEase(Ease::InOutBack).OnComplete([&] {
        atCompletion = object->GetTransform().LocalPosition();
        done = true;
    });
    std::vector<float> steps;
    tweener.Value(*object, 0.1f, 0.3f, 0.37f, [&](float v) { steps.push_back(v); })
        .SetEase(Ease::InSine);
    EXPECT_GT(FramesUntil(done), 0);
    EXPECT_EQ(atCompletion, to);
    ASSERT_FALSE(steps.empty());
    // The value tween has the same length, so its last step falls in the frame that ended the
    // move.
    EXPECT_EQ(steps.back(), 0.3f);
}

TEST_F(TweenerTest, CancelsRunNoCompletionAndLeaveTheValueWhereItWas) {
    SceneObject* other = SceneObject::Create("Other");
    int completions = 0;
    const auto count = [&] { ++completions; };
    // The id is kept so that this one tween can be cancelled while the others on the same object
    // run on.
    const int byId = tweener.MoveLocal(*object, {3, 0, 0}, 1).OnComplete(count).Id();
    tweener.Scale(*object, {2, 2, 2}, 1).OnComplete(count);
    tweener.Rotate(*object, {0, 90, 0}, 1).OnComplete(count);
    tweener.Scale(*other, {2, 2, 2}, 1).OnComplete(count);
    // Half of the one second, so each tween is under way when the cancels come.
    engine.RunFrames(15);

    tweener.Cancel(byId);
    EXPECT_FALSE(tweener.IsRunning(byId));
    const Vector3 held = object->GetTransform().LocalPosition();
    EXPECT_GT(held.x, 0);
    // Cancelling by object ends the scale and the rotation that were left on it; the tween on
    // `other` is the one still counted.
    tweener.Cancel(*object);
    EXPECT_EQ(tweener.RunningCount(), 1u);
    tweener.Cancel(byId);  // already ended: nothing happens
    // Thirty more frames pass the point where the cancelled tweens would have ended, so a late
    // completion or step would show up.
    engine.RunFrames(30);
    EXPECT_EQ(object->GetTransform().LocalPosition(), held);
    EXPECT_EQ(completions, 1);  // only the other object's tween completed
    EXPECT_EQ(other->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
}

// The alpha tween belongs to the image, the value tween to the whole object. Destroying the image
// ends only the first; destroying the object ends both. In neither case may a completion run.
TEST_F(TweenerTest, ATweenWhoseTargetIsDestroyedEndsQuietly) {
    struct Case {
        const char* what;
        bool destroyComponent;  // else the whole object
    } cases[] = {{"object destroyed", false}, {"image destroyed, object kept", true}};
    for (const Case& c : cases) {
        SceneObject* target = SceneObject::Create("Doomed");
        auto* image = target->AddComponent<eng::Image>();
        int completions = 0;
        int steps = 0;
        tweener.Alpha(*image, 0, 1).OnComplete([&] { ++completions; });
        // Three seconds are 90 frames, more than the 45 run here, so this tween cannot end by
        // itself and blur the count.
        tweener.Value(*target, 0.0f, 1.0f, 3, [&](float) { ++steps; });
        engine.RunFrames(5);
        if (c.destroyComponent) {
            SceneObject::Destroy(image);
        } else {
            SceneObject::Destroy(target);
        }
        const int stepsBefore = steps;
        // The alpha tween lasts 30 frames, so these 40 would have completed it if it had survived
        // its image.
        engine.RunFrames(40);
        EXPECT_EQ(completions, 0) << c.what;
        EXPECT_EQ(tweener.RunningCount(), c.destroyComponent ? 1u : 0u) << c.what;
        if (c.destroyComponent) {
            EXPECT_EQ(steps, stepsBefore + 40) << c.what;  // the value tween's object lives on
        } else {
            EXPECT_EQ(steps, stepsBefore) << c.what;
        }
        tweener.Cancel(*target);
    }
}

// Each leg is 9 frames, and a tween completes only after its last leg. Restart ends each leg at 1,
// while ping-pong alternates between 1 and 0. A loop count of -1 runs without end.
TEST_F(TweenerTest, LoopsRestartOrPingPongAndEndlessOnesNeverComplete) {
    struct Case {
        const char* what;
        int loops;
        LoopType type;
        std::vector<float> legEnds;  // the value at the end of each 9-frame leg
        int completedAfter;          // frames; -1: still running
    } cases[] = {
        {"three runs", 3, LoopType::Restart, {1, 1, 1}, 27},
        {"two ping-pong legs", 2, LoopType::PingPong, {1, 0}, 18},
        {"endless ping-pong", -1, LoopType::PingPong, {1, 0, 1, 0, 1, 0, 1, 0}, -1},
    };
    for (const Case& c : cases) {
        float value = -1;
        bool done = false;
        int doneFrame = -1;
        const int start = Time::FrameCount();
        const int id = tweener.Value(*object, 0.0f, 1.0f, 0.3f, [&](float v) { value = v; })
                           .SetEase(Ease::OutQuad)
                           .SetLoops(c.loops, c.type)
                           .OnComplete([&] {
                               done = true;
                               doneFrame = Time::FrameCount() - start;
                           })
                           .Id();
        for (size_t leg = 0; leg < c.legEnds.size(); ++leg) {
            // After 8 of 9 frames the first leg stands at 1 - (1/9)^2, about 0.988: close to the
            // end but not there. The ninth frame must hit the end value exactly.
            engine.RunFrames(8);
            EXPECT_NE(value, c.legEnds[leg]) << c.what << " leg " << leg;
            engine.RunFrames(1);
            EXPECT_EQ(value, c.legEnds[leg]) << c.what << " leg " << leg;
        }
        // One more frame would reveal a completion that came late; `doneFrame` then still has to
        // name the last frame of the last leg.
        engine.RunFrames(1);
        EXPECT_EQ(done, c.completedAfter >= 0) << c.what;
        EXPECT_EQ(doneFrame, c.completedAfter) << c.what;
        EXPECT_EQ(tweener.IsRunning(id), c.completedAfter < 0) << c.what;
        // The endless tween would otherwise go on writing to `value` after this pass is over.
        tweener.Cancel(id);
    }
}

// All tweens share one length, so a single run of frames finishes them together. Starting values
// differ from the end values, and the parts a tween does not own are checked to have stayed.
TEST_F(TweenerTest, EveryKindMovesItsOwnPropertyToTheEnd) {
    auto* image = object->AddComponent<eng::Image>();
    auto* text = SceneObject::Create("Label")->AddComponent<eng::Text>();
    auto* sprite = SceneObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
    auto* mesh = SceneObject::Create("Mesh")->AddComponent<eng::MeshRenderer>();
    // The mesh has its colour in a material, so it needs one with a "_Color" property before its
    // alpha can be tweened.
    mesh->SetSharedMaterial(std::make_shared<eng::Material>(eng::Shader::Find("Standard")));
    auto* rect = SceneObject::Create("Panel")->AddComponent<eng::UiRect>();
    eng::Transform& t = object->GetTransform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalEulerAngles({10, 20, 30});
    image->color = {0.2f, 0.4f, 0.6f, 1};
    text->color = {0.2f, 0.4f, 0.6f, 1};
    sprite->color = {0.2f, 0.4f, 0.6f, 1};
    Color valueColor{};
    eng::Vector2 valueVector{};

    tweener.Move(*object, tween::Axis::Y, 5, 0.5f);
    tweener.Scale(*object, {2, 3, 4}, 0.5f).SetEase(Ease::OutBack);
    tweener.RotateLocal(*object, tween::Axis::Z, 90, 0.5f);
    tweener.Color(*image, {1, 0, 0, 0.5f}, 0.5f);
    tweener.Alpha(*text, 0.25f, 0.5f);
    tweener.Color(*sprite, {0, 1, 0, 1}, 0.5f);
    tweener.Alpha(*mesh, 0.5f, 0.5f);
    tweener.AnchoredPosition(*rect, {10, -20, 1}, 0.5f).SetEase(Ease::InQuart);
    tweener.Value(*object, Color::Clear(), Color::White(), 0.5f, [&](Color c) { valueColor = c; });
    tweener.Value(*object, eng::Vector2{0, 0}, eng::Vector2{0.5f, 0}, 0.5f,
                  [&](eng::Vector2 v) { valueVector = v; });
    // 0.5 s is 15 frames; the extra one makes sure that nothing is still counted as running.
    engine.RunFrames(16);

    EXPECT_EQ(t.LocalPosition(), (Vector3{1, 5, 3}));  // one axis, the others kept
    EXPECT_EQ(t.LocalScale(), (Vector3{2, 3, 4}));
    const Vector3 angles = t.LocalEulerAngles();
    // Angles are compared with a tolerance because they are read back from a rotation. x and y
    // must still be what they were before the z tween.
    EXPECT_NEAR(angles.x, 10, 1e-3);
    EXPECT_NEAR(angles.y, 20, 1e-3);
    EXPECT_NEAR(angles.z, 90, 1e-3);
    EXPECT_EQ(image->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(text->color, (Color{0.2f, 0.4f, 0.6f, 0.25f}));  // alpha alone
    EXPECT_EQ(sprite->color, (Color{0, 1, 0, 1}));
    // Only the alpha of "_Color" was tweened, so the other three parts remain 1.
    EXPECT_EQ(mesh->GetMaterial()->GetColor("_Color"), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(rect->AnchoredPosition3D(), (Vector3{10, -20, 1}));
    EXPECT_EQ(valueColor, Color::White());
    EXPECT_EQ(valueVector, (eng::Vector2{0.5f, 0}));
    EXPECT_EQ(tweener.RunningCount(), 0u);
}

// If each tween wrote back a whole position it had stored at its start, the last writer would undo
// the other two. So each may write only its own axis, including one that starts later.
TEST_F(TweenerTest, OneAxisTweensOfOneObjectEachMoveTheirOwnAxis) {
    using tween::Axis;
    struct Case {
        const char* what;
        bool local;
        float delayY;  // the y tween may start later, and then ends last
        // Half way, x is between 1 and 5 at 3, y between 2 and 6 at 4, and z between 3 and 6 at
        // 4.5. A y delayed by 0.3 s, 9 frames, is still at 2.
        Vector3 mid;   // halfway through the x and z tweens
    } cases[] = {
        {"world, all at once", false, 0, {3, 4, 4.5f}},
        {"local, all at once", true, 0, {3, 4, 4.5f}},
        {"local, y after a delay", true, 0.3f, {3, 2, 4.5f}},
    };
    for (const Case& c : cases) {
        eng::Transform& t = object->GetTransform();
        t.SetLocalPosition({1, 2, 3});
        // Returns the tween, so that the y move can be given its delay in the same statement.
        const auto move = [&](Axis axis, float to) {
            return c.local ? tweener.MoveLocal(*object, axis, to, 0.6f)
                           : tweener.Move(*object, axis, to, 0.6f);
        };
        move(Axis::X, 5);
        move(Axis::Y, 6).SetDelay(c.delayY);
        move(Axis::Z, 6);
        engine.RunFrames(9);  // 0.3 s
        EXPECT_NEAR(t.LocalPosition().x, c.mid.x, 1e-3) << c.what;
        EXPECT_NEAR(t.LocalPosition().y, c.mid.y, 1e-3) << c.what;
        EXPECT_NEAR(t.LocalPosition().z, c.mid.z, 1e-3) << c.what;
        // The delayed y needs 9 + 18 = 27 frames in all, and 39 have passed after this run.
        engine.RunFrames(30);
        EXPECT_EQ(t.LocalPosition(), (Vector3{5, 6, 6})) << c.what;
        EXPECT_EQ(tweener.RunningCount(), 0u) << c.what;
    }

    // An alpha tween beside a colour tween leaves the colour to it.
    auto* image = object->AddComponent<eng::Image>();
    image->color = {0, 0, 0, 1};
    tweener.Color(*image, {1, 1, 1, 1}, 0.3f);
    tweener.Alpha(*image, 0.5f, 0.5f);
    engine.RunFrames(16);
    // The colour tween aims at alpha 1 and ends after 9 frames; the alpha tween ends after 15. The
    // result has the colour of the one and the alpha of the other.
    EXPECT_EQ(image->color, (Color{1, 1, 1, 0.5f}));
}

// From 340 to 10 the short way is 30 degrees forwards with its middle at 355; the long way back
// would pass 175. A start of -45 has its middle at -22.5, which reads back as 337.5.
TEST_F(TweenerTest, RotationsTakeTheShortestWayFromTheAnglesAsSet) {
    struct Case {
        const char* what;
        Vector3 start, end;
        Vector3 halfway;  // as the transform reads it back, 0..360
    };
    const Case cases[] = {
        {"back to zero from a negative angle", {0, 0, -45}, {0, 0, 0}, {0, 0, 337.5f}},
        {"forwards across zero", {0, 0, 340}, {0, 0, 10}, {0, 0, 355}},
        {"a quarter turn stays a quarter turn", {0, 0, 10}, {0, 0, 100}, {0, 0, 55}},
        {"a tilt on two axes", {-45, -45, 0}, {0, 0, 0}, {337.5f, 337.5f, 0}},
    };
    eng::Transform& t = object->GetTransform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The object has no parent, so local and world rotation must give the same angles.
        for (bool local : {true, false}) {
            t.SetLocalEulerAngles(c.start);
            (local ? tweener.RotateLocal(*object, c.end, 1) : tweener.Rotate(*object, c.end, 1))
                .SetEase(Ease::Linear);
            engine.RunFrames(15);
            const Vector3 halfway = t.LocalEulerAngles();
            EXPECT_NEAR(halfway.x, c.halfway.x, 2);
            EXPECT_NEAR(halfway.y, c.halfway.y, 2);
            EXPECT_NEAR(halfway.z, c.halfway.z, 2);
            engine.RunFrames(20);
            const eng::Quaternion q = t.LocalRotation(), end = eng::Quaternion::Euler(c.end);
            // For unit quaternions the dot product is 1 or -1 when both describe the same
            // rotation, since q and -q turn alike; hence the absolute value.
            EXPECT_NEAR(std::fabs(q.x * end.x + q.y * end.y + q.z * end.z + q.w * end.w), 1, 1e-4);
        }
    }
}

TEST_F(TweenerTest, PathMovesFollowTheirPathInTheirSpace) {
    SceneObject* parent = SceneObject::Create("Parent");
    // With the parent at x = 100, mixing up local and world space would put the object off by 100.
    parent->GetTransform().SetPosition({100, 0, 0});
    object->GetTransform().SetParent(&parent->GetTransform(), false);
    // A straight Bezier (both control points at the middle) in local space, and a spline through
    // start, middle and end in world space: both are half way at the middle of their time.
    tweener.MoveAlong(*object, tween::PathKind::Bezier,
                      {{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 0.6f, tween::Space::Local);
    engine.RunFrames(9);
    // The Bezier at its middle is (0 + 3 * 5 + 3 * 5 + 10) / 8 = 5.
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 5, 1e-4);
    engine.RunFrames(9);
    EXPECT_EQ(object->GetTransform().LocalPosition(), (Vector3{10, 0, 0}));

    const Vector3 start{0, 0, 0}, middle{6.6f, 3, 0}, end{10, 10, 0};
    // A spline uses its first and last points only for shape, so start and end are given twice to
    // make the curve run from one to the other. No space is named, and the points are taken as
    // world positions.
    tweener.MoveAlong(*object, tween::PathKind::Spline, {start, start, middle, end, end}, 0.6f);
    engine.RunFrames(9);
    const Vector3 at = object->GetTransform().Position();
    EXPECT_NEAR(at.x, middle.x, 1e-4);
    EXPECT_NEAR(at.y, middle.y, 1e-4);
    engine.RunFrames(9);
    EXPECT_EQ(object->GetTransform().Position(), end);
}

// Two points do not fit 3n + 1. The call still returns a tween, but an empty one with id -1;
// nothing is started, and the error names the object that was to move.
TEST_F(TweenerTest, PointsThatMakeNoPathAreRefusedWithAnError) {
    eng::test::ConsoleCapture console;
    const tween::Tween refused =
        tweener.MoveAlong(*object, tween::PathKind::Bezier, {{0, 0, 0}, {1, 0, 0}}, 1);
    EXPECT_TRUE(refused.IsEmpty());
    EXPECT_EQ(refused.Id(), -1);
    EXPECT_EQ(tweener.RunningCount(), 0u);
    EXPECT_EQ(console.Texts(eng::LogKind::Error),
              std::vector<std::string>{"tween: a Bezier path needs 3n + 1 points (4, 7, 10, ...), "
                                       "got 2 (moving Target)"});
}

TEST_F(TweenerTest, IdsAreUniqueAndNeverTheLargestInt) {
    EXPECT_EQ(Tweener::FollowingId(0), 1);
    EXPECT_EQ(Tweener::FollowingId(41), 42);
    // Near the top of the range INT_MAX - 1 is the last id handed out; the one after it starts
    // again at 1.
    EXPECT_EQ(Tweener::FollowingId(INT_MAX - 2), INT_MAX - 1);
    EXPECT_EQ(Tweener::FollowingId(INT_MAX - 1), 1);  // the largest int means "none" to callers
    const int a = tweener.DelayedCall(*object, 1, [] {}).Id();
    const int b = tweener.DelayedCall(*object, 1, [] {}).Id();
    EXPECT_GT(a, 0);
    // Nothing else starts a tween between the two calls, so the ids follow each other directly.
    EXPECT_EQ(b, a + 1);
}

TEST_F(TweenerTest, ACallbackThatThrowsIsLoggedAndTheOthersRunOn) {
    eng::test::ConsoleCapture console;
    bool otherDone = false;
    // Both calls are due in the same frame, 3 frames on, and the throwing one was started first.
    // Its exception must be logged once and must not keep the second from running.
    tweener.DelayedCall(*object, 0.1f, [] { throw std::runtime_error("bad completion"); });
    tweener.DelayedCall(*object, 0.1f, [&] { otherDone = true; });
    engine.RunFrames(4);
    EXPECT_TRUE(otherDone);
    EXPECT_EQ(console.Texts(eng::LogKind::Exception), std::vector<std::string>{"bad completion"});
}

}  // namespace
