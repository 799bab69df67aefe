// The tween components run in real time: every test here holds the game's time scale at 0.
#include <gtest/gtest.h>

#include <functional>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"
#include "kit/ui/QuibTweenAlpha.h"
#include "kit/ui/QuibTweenColor.h"
#include "kit/ui/QuibTweenPosition.h"
#include "kit/ui/QuibTweenRotate.h"
#include "kit/ui/QuibTweenScale.h"
#include "kit/ui/QuibTweenShowOrHide.h"
#include "platform/tween/Tweener.h"

namespace kit {
namespace {

class QuibTweenTest : public ::testing::Test {
protected:
    // The time scale is global, so the destructor puts it back to 1 for the tests that follow. The
    // constructor body runs after `engine_` is built and the destructor body before it is torn
    // down, so both calls meet a live engine.
    QuibTweenTest() { eng::Time::SetTimeScale(0); }
    ~QuibTweenTest() override { eng::Time::SetTimeScale(1); }

    // An object that becomes active once its components are set up.
    eng::SceneObject* Inactive(const char* name) {
        auto* object = eng::SceneObject::Create(name);
        object->SetActive(false);
        return object;
    }
    // Adds a tween with its automatic start off unless asked for, so that a test decides when it
    // runs. Call it while the object is still inactive, because the flag is written after the
    // component has been added.
    template <class T>
    T* Member(eng::SceneObject* object, bool automatic = false) {
        auto* member = object->AddComponent<T>();
        member->startAutomatically = automatic;
        return member;
    }
    // Frames run until `done`, sampling the position's x after each: its top and its jumps back.
    bool RunSampling(eng::SceneObject* object, const std::function<bool()>& done, int maxFrames) {
        // `done` is checked before a frame is run, so a condition that already holds costs no
        // frames. The check after the loop lets an end reached on the very last allowed frame
        // still count.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine_.RunFrames(1);
            const float x = object->GetTransform().LocalPosition().x;
            max_ = std::max(max_, x);
            // The tests move x between 0 and 1, so a fall of more than half the range within one
            // frame is a restart, while a ping-pong leg comes back in small steps and is not
            // counted. The first sample has no predecessor from the same run and is skipped.
            if (i > 0 && x < last_ - 0.5f) ++jumpsBack_;
            last_ = x;
        }
        return done();
    }

    eng::test::TestEngine engine_;
    // Starts far below any position, so the first sample always replaces it. A test that samples
    // several objects must reset this and the fields beside it for each one.
    float max_ = -1e9f, last_ = 0;
    int jumpsBack_ = 0;
};

TEST_F(QuibTweenTest, ADefaultScalePulsesInRealTimeUntilDeactivated) {
    // The object is active from the start and no field is set, so the pulse has to come from the
    // component's defaults.
    auto* object = eng::SceneObject::Create("Pulse");
    object->AddComponent<QuibTweenScale>();
    const auto scaleX = [&] { return object->GetTransform().LocalScale().x; };
    EXPECT_FLOAT_EQ(scaleX(), 1);
    for (int leg = 0; leg < 4; ++leg) {
        // Even legs grow to 1.1 and odd legs shrink back to 1.0, so four legs cover two full
        // pulses.
        const float end = leg % 2 == 0 ? 1.1f : 1.0f;
        int frames = 0;
        // The exact comparison works because a leg must land precisely on its end value in some
        // frame. The limit of 30 keeps the loop finite if it never does.
        while (scaleX() != end && frames < 30) {
            engine_.RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(scaleX(), end) << "leg " << leg;
        EXPECT_NEAR(frames, 9, 1) << "0.3 s at 30 frames a second, leg " << leg;
    }
    // Four of about nine frames leave the fifth leg part way up, so a stop here can be told from a
    // rest at either end.
    engine_.RunFrames(4);
    const float stopped = scaleX();
    EXPECT_GT(stopped, 1.0f);
    EXPECT_LT(stopped, 1.1f);
    object->SetActive(false);
    engine_.RunFrames(20);
    EXPECT_EQ(scaleX(), stopped) << "deactivation stops it where it is";
}

TEST_F(QuibTweenTest, OnceAndLoopRunsEndOnce) {
    struct Case {
        const char* what;
        std::function<bool(QuibTweenBase&, std::function<void()>)> start;
        float endX;      // where the property rests
        bool reachesTo;  // the To end was seen after a frame
        int jumpsBack;
    };
    // With reset, the object is already back at 0 in the frame that ends the run, so 1 is never
    // sampled and the return counts as a jump. Three loop runs go 0 to 1 three times with two
    // jumps between them. Two ping-pong legs go up to 1 and back to 0 with no jump.
    const Case cases[] = {
        {"once with reset",
         [](QuibTweenBase& t, auto end) { return t.TweenOnce(false, true, end); }, 0, false, 1},
        {"once without reset",
         [](QuibTweenBase& t, auto end) { return t.TweenOnce(false, false, end); }, 1, true, 0},
        {"three loop runs",
         [](QuibTweenBase& t, auto end) { return t.TweenLoop(false, 3, false, end); }, 1, true, 2},
        {"two ping-pong legs",
         [](QuibTweenBase& t, auto end) { return t.TweenLoop(false, 2, true, end); }, 0, true, 0},
    };
    for (const Case& c : cases) {
        auto* object = Inactive(c.what);
        auto* move = Member<QuibTweenPosition>(object);
        move->positionRange = QuibVector3Range({0, 0, 0}, {1, 0, 0});
        object->SetActive(true);
        int ends = 0;
        max_ = -1e9f;
        jumpsBack_ = 0;
        last_ = 0;
        ASSERT_TRUE(c.start(*move, [&] { ++ends; })) << c.what;
        EXPECT_TRUE(RunSampling(
            object, [&] { return ends > 0; }, 200))
            << c.what;
        // A second of extra frames would expose a second end callback or a run that goes on after
        // its end.
        engine_.RunFrames(30);
        EXPECT_EQ(ends, 1) << c.what;
        EXPECT_EQ(object->GetTransform().LocalPosition().x, c.endX) << c.what;
        EXPECT_EQ(max_ == 1, c.reachesTo) << c.what;
        // Even the run with reset, whose top is never sampled, must have come close to 1 before it
        // went back.
        EXPECT_GT(max_, 0.8f) << c.what;
        EXPECT_EQ(jumpsBack_, c.jumpsBack) << c.what;
        EXPECT_EQ(move->m_LastTweenId, -1) << c.what;
    }
}

TEST_F(QuibTweenTest, AnUnknownWrapCodeStaysAtTheEnd) {
    auto* object = Inactive("Slide");
    auto* move = Member<QuibTweenPosition>(object, true);
    move->positionRange = QuibVector3Range({0, 0, 0}, {1, 0, 0});
    move->tweenWrapMode = static_cast<QuibTweenBase::WrapMode>(3);
    object->SetActive(true);
    // Thirty frames are far more than one run needs, so a tween that looped would still be counted
    // as running below.
    engine_.RunFrames(30);
    EXPECT_EQ(object->GetTransform().LocalPosition().x, 1);
    EXPECT_EQ(tween::Tweener::Current().RunningCount(), 0u);
}

TEST_F(QuibTweenTest, AMemberWithoutItsTargetEndsAtOnce) {
    auto* object = Inactive("Bare");
    // The object has no image, so neither tween has anything to write to. Both starts return false
    // but still call the end callback before returning, so code that waits for the end is not left
    // hanging.
    auto* alpha = Member<QuibTweenAlpha>(object);
    auto* color = Member<QuibTweenColor>(object);
    object->SetActive(true);
    int ends = 0;
    EXPECT_FALSE(alpha->TweenOnce(false, false, [&] { ++ends; }));
    EXPECT_FALSE(color->TweenLoop(false, 3, true, [&] { ++ends; }));
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(tween::Tweener::Current().RunningCount(), 0u);
}

TEST_F(QuibTweenTest, AlphaIsClampedAndRotationStartsFromLocalAngles) {
    auto* object = Inactive("Faded");
    auto* image = object->AddComponent<eng::Image>();
    auto* alpha = Member<QuibTweenAlpha>(object);
    // The range passes both limits of an alpha on purpose: `Init` puts the image at the From end,
    // where -1 shows as 0, and the finished run shows 2 as 1.
    alpha->alphaRange = QuibFloatRange(-1, 2);
    auto* rotate = Member<QuibTweenRotate>(object);
    rotate->angleRange = QuibVector3Range({0, 10, 0}, {0, 40, 0});
    rotate->isLocal = false;
    object->SetActive(true);
    alpha->Init(false);
    EXPECT_EQ(image->color.a, 0);
    bool done = false;
    ASSERT_TRUE(alpha->TweenOnce(false, false, [&] { done = true; }));
    ASSERT_TRUE(engine_.RunUntil([&] { return done; }, 30));
    EXPECT_EQ(image->color.a, 1);
    // The rotation is never started. `Init` alone must put the From angle of 10 degrees into the
    // local angles, even with `isLocal` off.
    rotate->Init(false);
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().y, 10, 1e-3);
}

class QuibTweenShowOrHideTest : public QuibTweenTest {
protected:
    // A panel whose scale and position show together.
    QuibTweenShowOrHide* Panel(bool shown) {
        panel_ = Inactive("Panel");
        // Both members ask to start automatically, so a test can tell that the group holds them
        // back. The group's own flag is also set before activation, since it decides at which end
        // the members first sit.
        scale_ = Member<QuibTweenScale>(panel_, true);
        scale_->scaleRange = QuibVector3Range({0, 0, 0}, {1, 1, 1});
        move_ = Member<QuibTweenPosition>(panel_, true);
        move_->positionRange = QuibVector3Range({0, -5, 0}, {0, 0, 0});
        auto* group = panel_->AddComponent<QuibTweenShowOrHide>();
        group->showedOnStart = shown;
        panel_->SetActive(true);
        return group;
    }
    float ScaleX() const { return panel_->GetTransform().LocalScale().x; }

    eng::SceneObject* panel_ = nullptr;
    QuibTweenScale* scale_ = nullptr;
    QuibTweenPosition* move_ = nullptr;
};

TEST_F(QuibTweenShowOrHideTest, MembersSitAtTheirEndAndShowRunsThemTogether) {
    QuibTweenShowOrHide* group = Panel(false);
    EXPECT_TRUE(group->IsHided());
    EXPECT_EQ(ScaleX(), 0) << "members do not start by themselves";
    EXPECT_EQ(tween::Tweener::Current().RunningCount(), 0u);
    int ends = 0;
    group->Show([&] { ++ends; });
    // While the members run, the group is neither shown nor hidden, so a false `IsShowed` does not
    // mean hidden.
    EXPECT_FALSE(group->IsShowed());
    EXPECT_FALSE(group->IsHided());
    ASSERT_TRUE(engine_.RunUntil([&] { return ends > 0; }, 30));
    EXPECT_TRUE(group->IsShowed());
    EXPECT_EQ(ScaleX(), 1);
    EXPECT_EQ(panel_->GetTransform().LocalPosition().y, 0);
    // The callback runs inside this call: `ends` goes from 1 to 2 without a frame in between.
    group->Show([&] { ++ends; });
    EXPECT_EQ(ends, 2) << "showing a shown group ends at once";
    EXPECT_EQ(tween::Tweener::Current().RunningCount(), 0u);
}

TEST_F(QuibTweenShowOrHideTest, HideDuringAppearTurnsBackFromTheCurrentValues) {
    QuibTweenShowOrHide* group = Panel(false);
    int shows = 0, hides = 0;
    group->Show([&] { ++shows; });
    engine_.RunFrames(4);
    const float reached = ScaleX();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1);
    group->Hide([&] { ++hides; });
    // A single frame must already lower the scale, which tells a hide that starts at the reached
    // value from one that first jumps to the full 1.
    engine_.RunFrames(1);
    EXPECT_LT(ScaleX(), reached) << "back from where the show stood";
    ASSERT_TRUE(engine_.RunUntil([&] { return hides > 0; }, 30));
    // Gives a show callback that was merely delayed the time to turn up.
    engine_.RunFrames(20);
    EXPECT_EQ(shows, 0) << "the interrupted show's end is dropped";
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(group->IsHided());
    EXPECT_EQ(ScaleX(), 0);
}

TEST_F(QuibTweenShowOrHideTest, AGroupRemovedDuringAShowLeavesItsMembersRunning) {
    QuibTweenShowOrHide* group = Panel(false);
    int shows = 0;
    group->Show([&] { ++shows; });
    engine_.RunFrames(2);
    // Removes the group component alone. The panel and its tweens live on and reach their ends,
    // but the callback passed to `Show` is lost with the group.
    eng::SceneObject::Destroy(group);
    engine_.RunFrames(20);
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(ScaleX(), 1) << "the members finish by themselves";
}

TEST_F(QuibTweenShowOrHideTest, OnlyThirtyTwoMembersTakePart) {
    auto* object = Inactive("Crowd");
    // These 32 scale tweens take all the places, so the colour tween added after them is the 33rd.
    // It has an image to write to, so a missing target cannot be why it stays still.
    for (int i = 0; i < 32; ++i) {
        Member<QuibTweenScale>(object)->scaleRange = QuibVector3Range({0, 0, 0}, {1, 1, 1});
    }
    auto* image = object->AddComponent<eng::Image>();
    Member<QuibTweenColor>(object)->colorRange =
        QuibColorRange(eng::Color::Black(), eng::Color::White());
    auto* group = object->AddComponent<QuibTweenShowOrHide>();
    object->SetActive(true);
    // The limit applies to running, not to listing: `Tweens` holds all 33 while `Show` starts 32.
    EXPECT_EQ(group->Tweens().size(), 33u);
    bool shown = false;
    group->Show([&] { shown = true; });
    EXPECT_EQ(tween::Tweener::Current().RunningCount(), 32u);
    ASSERT_TRUE(engine_.RunUntil([&] { return shown; }, 30));
    EXPECT_EQ(image->color, eng::Color::Black()) << "the 33rd stays at its start";
}

TEST_F(QuibTweenShowOrHideTest, AGroupWhoseOnlyMemberIsDisabledSwitchesAtOnce) {
    auto* object = Inactive("Idle");
    Member<QuibTweenScale>(object)->SetEnabled(false);
    auto* group = object->AddComponent<QuibTweenShowOrHide>();
    object->SetActive(true);
    bool shown = false;
    // With no enabled member there is nothing to wait for, so the state changes and the callback
    // runs before `Show` returns.
    group->Show([&] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(group->IsShowed());
}

}  // namespace
}  // namespace kit
