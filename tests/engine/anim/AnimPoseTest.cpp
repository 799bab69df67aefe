// The clips' curves pose the objects under an animator or a clip player.
#include <limits>

#include "AnimFixture.h"
#include "engine/Transform.h"
#include "engine/anim/AnimClip.h"
#include "engine/anim/AnimPose.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/test/ConsoleCapture.h"

namespace animtest {
namespace {

using eng::Vector3;

// Tolerance for angles in degrees as well as for positions and scales, as sampled and blended
// values are seldom exact.
constexpr float kNear = 1e-3f;

// Builds a figure whose child names match the paths in the clips: Arm with Hand below it, Leg, and
// Other, which no curve names.
class AnimPoseTest : public AnimFixture {
protected:
    AnimPoseTest() {
        // The arm turns a quarter round as the hand slides up, straight and smoothly.
        content.Write("Resources/Anim/raise.clip.json", R"({"length": 1, "curves": [
            {"path": "Arm", "property": "rotation", "tangents": "linear",
             "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 90]}]},
            {"path": "Arm/Hand", "property": "position",
             "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 1, 0]}]}]})");
        // Two held poses: low also doubles the leg, which high leaves alone.
        content.Write("Resources/Anim/low.clip.json", R"({"length": 1, "loop": true, "curves": [
            {"path": "Arm", "property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}]},
            {"path": "Arm", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}]},
            {"path": "Leg", "property": "scale", "keys": [{"time": 0, "value": [2, 2, 2]}]}]})");
        content.Write("Resources/Anim/high.clip.json", R"({"length": 1, "loop": true, "curves": [
            {"path": "Arm", "property": "position", "keys": [{"time": 0, "value": [0, 2, 0]}]},
            {"path": "Arm", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 90]}]}]})");
        // Has no curves in its file. The test that needs them adds them in code, since JSON has no
        // way to write a NaN.
        content.Write("Resources/Anim/broken.clip.json", R"({"length": 1, "loop": true})");
        content.Write("Resources/Anim/Figure.ctrl.json", R"({"states": [
            {"name": "raise", "clip": {"asset": "Anim/raise"}},
            {"name": "low", "clip": {"asset": "Anim/low"}},
            {"name": "high", "clip": {"asset": "Anim/high"}},
            {"name": "broken", "clip": {"asset": "Anim/broken"}}]})");
        // The clips and the controller are written first, because Start opens the engine over the
        // folder's content and the next line loads from it.
        Start();
        animator = MakeAnimated("Anim/Figure");
        eng::SceneObject* figure = animator->Owner();
        arm = Child(figure, "Arm");
        hand = Child(arm->Owner(), "Hand");
        leg = Child(figure, "Leg");
        other = Child(figure, "Other");
        other->SetLocalPosition({5, 5, 5});
    }

    static eng::Transform* Child(eng::SceneObject* parent, const char* name) {
        eng::SceneObject* child = eng::SceneObject::Create(name);
        // With false the child takes its local values as they are under the parent and is not
        // moved to keep its place in the world.
        child->GetTransform().SetParent(&parent->GetTransform(), false);
        return &child->GetTransform();
    }
    static float TurnZ(const eng::Transform* t) { return t->LocalEulerAngles().z; }

    eng::Animator* animator = nullptr;
    eng::Transform* arm = nullptr;
    eng::Transform* hand = nullptr;
    eng::Transform* leg = nullptr;
    eng::Transform* other = nullptr;
};

TEST_F(AnimPoseTest, TheCurrentClipPosesTheObjectsOnItsPathsEveryFrame) {
    engine->RunFrames(1);  // enters "raise" at its start
    EXPECT_NEAR(TurnZ(arm), 0, kNear);
    // The engine steps 30 frames a second, so 15 frames are half of this one-second clip. The
    // smooth curve passes through one half here just as a straight one does; only the check at two
    // thirds tells them apart.
    engine->RunFrames(15);  // half a second on
    EXPECT_NEAR(TurnZ(arm), 45, kNear) << "straight";
    EXPECT_NEAR(hand->LocalPosition().y, 0.5f, kNear) << "smooth, halfway";
    engine->RunFrames(5);
    // 2/3 of the way: 3s^2 - 2s^3 of the smooth slide, against 2/3 of the straight turn.
    EXPECT_NEAR(TurnZ(arm), 60, kNear);
    EXPECT_NEAR(hand->LocalPosition().y, 20.0f / 27, kNear);
    // 50 frames after entering make about 1.67 seconds. The clip does not loop, so it stays on its
    // last keys.
    engine->RunFrames(30);  // past the end, where the clip holds
    EXPECT_NEAR(TurnZ(arm), 90, kNear);
    EXPECT_NEAR(hand->LocalPosition().y, 1, kNear);
    EXPECT_EQ(other->LocalPosition(), (Vector3{5, 5, 5})) << "no curve moves it";
}

TEST_F(AnimPoseTest, ACrossFadeMixesBothClipsByThePartOfItDone) {
    animator->Play("low");
    // An update of zero length lets the requested state take effect and pose the objects without
    // moving time on.
    animator->Update(0);
    EXPECT_NEAR(leg->LocalScale().x, 2, kNear);
    animator->CrossFade("high", 0.5f);  // half of low's second
    animator->Update(0);
    // The fade lasts half of low's one second, so 0.25 seconds are half of it. The arm is halfway
    // between 0 and 2, its turn halfway between 0 and 90, and the leg at (2 + 1) / 2 = 1.5, as
    // high has no curve for it and its rest scale of 1 fills in.
    animator->Update(0.25f);
    ASSERT_TRUE(animator->IsInTransition());
    EXPECT_NEAR(arm->LocalPosition().y, 1, kNear);
    EXPECT_NEAR(TurnZ(arm), 45, kNear);
    EXPECT_NEAR(leg->LocalScale().x, 1.5f, kNear) << "half of low, half its rest";
    // 0.25 + 0.3 seconds exceed the 0.5 of the fade, so only high is left.
    animator->Update(0.3f);
    ASSERT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(arm->LocalPosition().y, 2, kNear);
    EXPECT_NEAR(TurnZ(arm), 90, kNear);
    EXPECT_NEAR(leg->LocalScale().x, 1, kNear) << "back at its rest once no clip holds it";
}

TEST_F(AnimPoseTest, ACurveWithAKeyThatIsNotAFiniteNumberLeavesItsObjectInItsLastPose) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The test counts on this being the same clip object that the controller's "broken" state
    // plays, so curves added here show up in the animator.
    const auto broken = eng::Resources::Load<eng::AnimClip>("Anim/broken");
    // Only the first key is bad, yet the whole curve is left out; otherwise the arm would move
    // towards the 10 degrees of the second key.
    broken->AddCurve("Arm", eng::ClipProperty::Rotation, {{0, {0, 0, nan}}, {1, {0, 0, 10}}});
    broken->AddCurve("Leg", eng::ClipProperty::Scale, {{0, {3, 3, 3}}});
    // Turns the arm to 90 first, a value that neither the rest pose nor the broken curve would
    // give.
    animator->Play("high");
    animator->Update(0);
    eng::test::ConsoleCapture console;
    animator->Play("broken");
    for (int i = 0; i < 5; ++i) animator->Update(0.1f);
    EXPECT_NEAR(TurnZ(arm), 90, kNear) << "high's pose";
    EXPECT_NEAR(leg->LocalScale().x, 3, kNear) << "the clip's sound curve still poses";
    // Five updates but one warning: the clip is reported once, not in each frame. The assertion
    // also makes sure there is an entry before the next line reads the first one.
    ASSERT_EQ(console.Count(eng::LogKind::Warning), 1);
    EXPECT_TRUE(console.Contains("Figure: the clip 'broken'")) << console.Entries()[0].text;
}

TEST_F(AnimPoseTest, AClipPlayerPosesWhileItPlaysAndLeavesTheEndPose) {
    // A figure of its own without an animator, so that only the clip player can move its arm.
    eng::SceneObject* figure = eng::SceneObject::Create("Player");
    auto* player = figure->AddComponent<eng::ClipPlayer>();
    player->SetDefaultClip(eng::Resources::Load<eng::AnimClip>("Anim/raise"));
    eng::Transform* ownArm = Child(figure, "Arm");
    Child(ownArm->Owner(), "Hand");
    ASSERT_TRUE(player->Play());
    // Half the clip after 15 frames; unlike the animator above, the player needs no extra frame to
    // enter a state first.
    engine->RunFrames(15);
    EXPECT_NEAR(TurnZ(ownArm), 45, kNear);
    // 45 frames are 1.5 seconds, past the clip's end. The player stops by itself and the arm stays
    // at 90 instead of returning to its rest.
    engine->RunFrames(30);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(TurnZ(ownArm), 90, kNear);
}

}  // namespace
}  // namespace animtest
