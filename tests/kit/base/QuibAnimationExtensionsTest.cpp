/*
 * Checks helpers that play, resume, await and sample animation clips by name, on a clip player and
 * on an animator, and helpers that change layers, coordinates and children of a transform. Playing
 * returns the clip's length, or 0 when the name is unknown, and direction is the sign of the
 * state's speed. Sampling sets a pose at once, with the position given either as a fraction of the
 * clip or in seconds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/RuntimeController.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "kit/base/QuibAnimationExtensions.h"
#include "kit/base/QuibTransformExtensions.h"

namespace kit {
namespace {

class QuibAnimationExtensionsTest : public ::testing::Test {
protected:
    // The body runs once `engine_` has been built, so objects can be created here. The clip lasts
    // 2 s, and the times expected in the tests follow from that.
    QuibAnimationExtensionsTest() {
        object_ = eng::SceneObject::Create("Gymnast");
        anim_ = object_->AddComponent<eng::ClipPlayer>();
        anim_->AddClip(std::make_shared<eng::AnimClip>("flip", 2.0f, false), "flip");
    }

    eng::test::TestEngine engine_;
    eng::SceneObject* object_ = nullptr;
    eng::ClipPlayer* anim_ = nullptr;
};

TEST_F(QuibAnimationExtensionsTest, PlayBackwardStartsAtTheEnd) {
    EXPECT_EQ(QuibAnimationExtensions::Play(*anim_, "flip", false), 2);
    const eng::ClipState* state = anim_->State("flip");
    // Backward play has to begin at 2 s, the clip's end. From 0 it would have nothing left to
    // play.
    EXPECT_EQ(state->Time(), 2);
    EXPECT_LT(state->Speed(), 0);
    EXPECT_TRUE(anim_->IsPlaying("flip"));
    EXPECT_EQ(QuibAnimationExtensions::Play(*anim_, "flip", true), 2);
    // The same state is reused, so a forward play must undo both changes: the time returns to 0
    // and the speed from negative to 1.
    EXPECT_EQ(state->Time(), 0);
    EXPECT_EQ(state->Speed(), 1) << "the magnitude is kept";

    EXPECT_EQ(QuibAnimationExtensions::Play(*anim_, "missing", true), 0);
    EXPECT_EQ(QuibAnimationExtensions::GetAnimState(*anim_, "missing"), nullptr);
}

TEST_F(QuibAnimationExtensionsTest, ABreakpointContinuesFromTheCurrentPoint) {
    QuibAnimationExtensions::Play(*anim_, "flip", true);
    engine_.RunSeconds(0.5f);
    // The time is copied before the direction changes. Play would jump to 2 s here, while the
    // breakpoint form must leave exactly this value and turn only the speed.
    const float reached = anim_->State("flip")->Time();
    ASSERT_GT(reached, 0);
    EXPECT_EQ(QuibAnimationExtensions::PlayWithBreakpoint(*anim_, "flip", false), 2);
    EXPECT_EQ(anim_->State("flip")->Time(), reached);
    EXPECT_LT(anim_->State("flip")->Speed(), 0);
}

TEST_F(QuibAnimationExtensionsTest, WaitForPlayWaitsTheClipOrEndsAtOnce) {
    int ends = 0;
    // The routine runs its first step inside StartRoutine, so the callback has fired before any
    // frame is run.
    anim_->StartRoutine(
        QuibAnimationExtensions::WaitForPlay(anim_, "missing", true, [&] { ++ends; }));
    EXPECT_EQ(ends, 1) << "a missing clip ends at once";
    anim_->StartRoutine(QuibAnimationExtensions::WaitForPlay(anim_, "flip", true, [&] { ++ends; }));
    // At 1.9 s the 2 s clip is still playing and the count stays at 1. The further 0.2 s pass its
    // end, and the second callback arrives.
    engine_.RunSeconds(1.9f);
    EXPECT_EQ(ends, 1);
    engine_.RunSeconds(0.2f);
    EXPECT_EQ(ends, 2);
}

TEST_F(QuibAnimationExtensionsTest, SamplePosesOnceAndStopsTheState) {
    // With the last argument true, 0.25 is a fraction of the clip: 0.25 of 2 s is the 0.5 s found
    // in the sample.
    QuibAnimationExtensions::Sample(*anim_, 0.25f, "flip", true);
    ASSERT_EQ(anim_->LastSample().size(), 1u);
    EXPECT_EQ(anim_->LastSample()[0].time, 0.5f);
    EXPECT_FALSE(anim_->IsPlaying("flip"));

    auto* copy = eng::SceneObject::Create("Copy")->AddComponent<eng::ClipPlayer>();
    // A name the source player lacks is passed over, so one clip arrives out of the two asked for.
    QuibAnimationExtensions::AddClips(*copy, *anim_, {"flip", "missing"});
    EXPECT_EQ(copy->ClipCount(), 1);
    EXPECT_NE(copy->State("flip"), nullptr);
}

TEST(QuibAnimatorSampleTest, TheStateIsPosedAtOnce) {
    // The files are written before the engine is built on their folder. Being declared first, the
    // content is also destroyed after the engine.
    eng::test::TestContent content;
    content.Write("Resources/Anim/idle.clip.json", R"({"length": 1, "loop": true})");
    content.Write("Resources/Anim/vault.clip.json", R"({"length": 2})");
    content.Write("Resources/Anim/Gymnast.ctrl.json", R"({"defaultState": "idle", "states": [
        {"name": "idle", "clip": {"asset": "Anim/idle"}},
        {"name": "vault", "clip": {"asset": "Anim/vault"}}]})");
    eng::test::TestEngine engine(content.Path());
    auto* animator = eng::SceneObject::Create("Gymnast")->AddComponent<eng::Animator>();
    animator->SetController(eng::Resources::Load<eng::RuntimeController>("Anim/Gymnast"));
    QuibAnimationExtensions::Sample(*animator, 0.25f, "vault", true);
    EXPECT_TRUE(animator->CurrentState().IsName("vault"));
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.25f);
    // With the last argument false the position is in seconds: 1.5 s of the 2 s clip is 0.75. No
    // frame runs between the call and the check.
    QuibAnimationExtensions::Sample(*animator, 1.5f, "vault", false);
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.75f) << "seconds on a 2 s clip";
}

TEST(QuibTransformExtensionsTest, LayersOfChildrenAndSelf) {
    eng::test::TestEngine engine;
    auto* root = eng::SceneObject::Create("Root");
    auto* child = eng::SceneObject::Create("Child", root);
    auto* grandChild = eng::SceneObject::Create("GrandChild", child);
    // Layer 5 reaches the whole tree below the root, grandchild included, but leaves the root
    // itself at 0.
    QuibTransformExtensions::SetChildLayer(root->GetTransform(), 5);
    EXPECT_EQ(root->Layer(), 0);
    EXPECT_EQ(child->Layer(), 5);
    EXPECT_EQ(grandChild->Layer(), 5);
    QuibTransformExtensions::SetSelfAndChildLayer(root->GetTransform(), 8);
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(grandChild->Layer(), 8);

    // The root stands at the origin, so the child's local and world positions agree and the two
    // calls combine to {2, 3, 0}.
    QuibTransformExtensions::Set_Y(child->GetTransform(), 3);
    QuibTransformExtensions::AddLocal_X(child->GetTransform(), 2);
    EXPECT_EQ(child->GetTransform().Position(), (eng::Vector3{2, 3, 0}));
    QuibTransformExtensions::RemoveAllChildren(root->GetTransform());
    // The count is read one frame later, so the check holds whether the children leave at once or
    // at the end of the frame.
    engine.RunFrames(1);
    EXPECT_EQ(root->GetTransform().ChildCount(), 0u);
}

}  // namespace
}  // namespace kit
