/*
 * Checks the animation helpers against a controller and clips loaded from temporary content, and
 * two small numeric helpers without an engine. The fixture writes the files, starts the engine on
 * their folder and then loads the controller from it, an order the loading depends on. Clip waits
 * are measured in game time by running frames until the routine ends, and override pairs are
 * compared as text and as a filtered list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/anim/AnimController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/OverrideController.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "foundation/EngineTypes.h"
#include "foundation/extensions/AnimatorExtensions.h"
#include "foundation/extensions/AnimatorOverrideControllerExtensions.h"
#include "foundation/extensions/EngineCurve.h"
#include "foundation/extensions/GeomUtils.h"

namespace {

using foundation::AnimatorExtensions;

class AnimationUtilsTest : public ::testing::Test {
protected:
    AnimationUtilsTest() {
        foundationtest::RegisterEngineTypes();
        content.Write("Resources/Anim/wave.clip.json", R"({"length": 1})");
        content.Write("Resources/Anim/spin.clip.json", R"({"length": 0.5})");
        content.Write("Resources/Anim/still.clip.json", R"({"length": 0})");
        content.Write("Resources/Anim/Figure.ctrl.json", R"({
            "states": [{"name": "idle", "clip": {"asset": "Anim/spin"}},
                       {"name": "wave", "clip": {"asset": "Anim/wave"}},
                       {"name": "still", "clip": {"asset": "Anim/still"}}]})");
        // Created here through a pointer rather than as a plain member, because the files must be
        // written before the engine starts on their folder.
        engine = std::make_unique<eng::test::TestEngine>(content.Path());
        animator = eng::SceneObject::Create("Figure")->AddComponent<eng::Animator>();
        animator->SetController(eng::Resources::Load<eng::AnimController>("Anim/Figure"));
    }
    // Declared before the engine so that it is destroyed after it, which keeps the content in
    // place while the engine shuts down.
    eng::test::TestContent content;
    std::unique_ptr<eng::test::TestEngine> engine;
    eng::Animator* animator = nullptr;
};

TEST_F(AnimationUtilsTest, WaitForPlayWaitsTheClipsLengthOrNothing) {
    struct Case {
        const char* what;
        const char* clip;
        float seconds;  // how long the routine runs
    };
    const Case cases[] = {
        {"a clip of one second", "wave", 1},
        {"a clip of length 0 ends at once", "still", 0},
        {"an unknown clip ends at once", "jump", 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(AnimatorExtensions::GetClipLength(animator, c.clip, 0), c.seconds)
            << c.what;
        const float start = eng::Time::GameTime();
        auto handle = animator->StartRoutine(AnimatorExtensions::WaitForPlay(animator, c.clip, 0));
        // The limit of 100 makes a routine that never ends fail the test instead of hanging it.
        // The tolerance below allows for the wait ending on a frame boundary.
        ASSERT_TRUE(engine->RunUntil([&] { return handle.IsDone(); }, 100)) << c.what;
        EXPECT_NEAR(eng::Time::GameTime() - start, c.seconds, 0.05f) << c.what;
    }
    // Without an animator the length is 0, the same answer as for an unknown clip.
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetClipLength(nullptr, "wave", 0), 0);
}

TEST_F(AnimationUtilsTest, OverridePairsAreDumpedAndFiltered) {
    auto controller = std::make_shared<eng::OverrideController>(
        eng::Resources::Load<eng::AnimController>("Anim/Figure"));
    ASSERT_TRUE(controller->SetOverride("wave", eng::Resources::Load<eng::AnimClip>("Anim/still")));
    ASSERT_TRUE(controller->SetOverride("spin", eng::Resources::Load<eng::AnimClip>("Anim/spin")));
    // The pairs come in the order of the controller's states, not of the SetOverride calls, and a
    // clip without an override prints null.
    EXPECT_EQ(foundation::AnimatorOverrideControllerExtensions::GetDump(*controller),
              "spin => spin\nwave => still\nstill => null\n");
    const auto active =
        foundation::AnimatorOverrideControllerExtensions::GetActivePairs(*controller);
    // The active pairs leave out still, which has no override, and spin, which is overridden by
    // itself, so wave remains.
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].first->Name(), "wave");
}

TEST(GeomUtilsTest, ClampDegreesTakesWholeTurns) {
    struct Case {
        float angle, expected;
    };
    // Whole turns are removed only beyond 360: 725 becomes 5, but 720 stops at 360 instead of 0,
    // and negative angles mirror this. Near 1e30 a float cannot register a step of 360, so
    // subtracting one turn at a time would make no progress; the remainder is expected instead.
    const Case cases[] = {{725, 5},   {-725, -5},   {360, 360}, {-360, -360},
                          {720, 360}, {-720, -360}, {10, 10},   {1e30f, std::fmod(1e30f, 360.0f)}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(foundation::GeomUtils::ClampDegrees(c.angle), c.expected) << c.angle;
}

TEST(EngineCurveTest, GetEvaluatesTheCurve) {
    const foundation::EngineCurve curve(eng::AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}}));
    const foundation::ICurve& asCurve = curve;
    EXPECT_FLOAT_EQ(asCurve.Get(0), 0);
    EXPECT_FLOAT_EQ(asCurve.Get(1), 1);
    // Past the last key the curve holds that key's value.
    EXPECT_FLOAT_EQ(asCurve.Get(2), 1);
}

}  // namespace
