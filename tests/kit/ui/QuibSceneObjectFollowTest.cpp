/*
 * These tests drive a follower that holds its distance and angle to a target. Rig loads one from a
 * template with colliders, for the cases where something stands in the way, while Plain builds one
 * in code and initialises it at once. Zoom and Rotate change the expected distance, angles and
 * offset immediately; the transform moves there only as frames run, gliding when damping is on. So
 * the tests read the expected values directly and run the engine before they read the position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "kit/ui/QuibSceneObjectFollow.h"

namespace kit {
namespace {

// A target with a collider, a wall that starts inactive between it and the follower, and the
// follower 30 units out along z.
constexpr const char* kRig = R"({"name": "FollowRig", "children": [
  {"id": "target", "name": "Target",
   "components": [{"type": "eng::SphereCollider", "fields": {"radius": 1}}]},
  {"name": "Wall", "active": false, "transform": {"position": [0, 0, 15]},
   "components": [{"type": "eng::BoxCollider", "fields": {"size": [10, 10, 1]}}]},
  {"name": "Follower", "transform": {"position": [0, 0, 30]},
   "components": [{"type": "kit::QuibSceneObjectFollow",
                   "fields": {"m_FollowTargetTrans": {"ref": "target"}}}]}]})";

class QuibSceneObjectFollowTest : public ::testing::Test {
protected:
    QuibSceneObjectFollowTest() {
        // The template has to be on disk before Rig asks for it by name, and the engine is opened
        // on the path that holds it.
        content_.Write("Resources/FollowRig.tmpl.json", kRig);
        engine_ = std::make_unique<eng::test::TestEngine>(content_.Path());
    }

    // The rig from its template; the follower initialises on the first frame.
    QuibSceneObjectFollow* Rig() {
        const auto rig = eng::Resources::Load<eng::ObjectTemplate>("FollowRig");
        EXPECT_NE(rig, nullptr);
        // EXPECT does not leave the function, so a failed load returns null here, and callers have
        // to assert on the result before using it.
        if (!rig) return nullptr;
        root_ = eng::Instantiate(*rig);
        auto* follower = root_->GetComponentInChildren<QuibSceneObjectFollow>();
        EXPECT_NE(follower, nullptr);
        return follower;
    }
    // A follower at `position` with a bare target at the origin.
    QuibSceneObjectFollow* Plain(eng::Vector3 position) {
        auto* target = eng::SceneObject::Create("Target");
        auto* object = eng::SceneObject::Create("Camera");
        object->GetTransform().SetPosition(position);
        auto* follower = object->AddComponent<QuibSceneObjectFollow>();
        // Initialising by hand makes the expected values readable without running a frame. With
        // the target at the origin and no focal offset, the follower's offset is simply its
        // position.
        follower->InitFollowTarget(target, {});
        return follower;
    }
    // Measures from the world origin, which is the distance to the target only because Plain
    // leaves its target there.
    static float Distance(const QuibSceneObjectFollow& follower) {
        return follower.GetTransform().Position().Magnitude();
    }

    // Members are destroyed in reverse order, so the engine goes before the content it was opened
    // on.
    eng::test::TestContent content_;
    std::unique_ptr<eng::test::TestEngine> engine_;
    eng::SceneObject* root_ = nullptr;
};

TEST_F(QuibSceneObjectFollowTest, InitialisationClampsTheDistance) {
    struct Case {
        const char* what;
        float from, expected;
    };
    // The default range is 10 to 20: a start at 30 ends at 20, one at 5 ends at 10, and 12 is left
    // as it is.
    const Case cases[] = {{"too far is pulled in", 30, 20},
                          {"too near is pushed out", 5, 10},
                          {"within the range stays", 12, 12}};
    for (const Case& c : cases) {
        QuibSceneObjectFollow* follower = Plain({0, c.from, 0});
        EXPECT_FLOAT_EQ(follower->ExpectedDistance(), c.expected) << c.what;
        EXPECT_FLOAT_EQ(Distance(*follower), c.expected) << c.what << ": placed at once";
    }
}

TEST_F(QuibSceneObjectFollowTest, ZoomStaysWithinTheRange) {
    struct Case {
        const char* what;
        float delta, expected;
    };
    // A positive delta brings the follower nearer. From 12, a zoom of 3 would give 9 and is held
    // at 10, while -3 gives 15.
    const Case cases[] = {{"in, clamped at 10", 3, 10}, {"out", -3, 15}, {"nothing", 0, 12}};
    for (const Case& c : cases) {
        QuibSceneObjectFollow* follower = Plain({12, 0, 0});
        follower->Zoom(c.delta);
        EXPECT_FLOAT_EQ(follower->ExpectedDistance(), c.expected) << c.what;
        EXPECT_NEAR(follower->ExpectedOffset().Magnitude(), c.expected, 1e-4) << c.what;
        engine_->RunSeconds(5);
        EXPECT_NEAR(Distance(*follower), c.expected, 0.05) << c.what << ": glides there";
    }
}

TEST_F(QuibSceneObjectFollowTest, PitchStopsAtItsLimitAndYawIsFree) {
    QuibSceneObjectFollow* follower = Plain({0, 0, -15});
    engine_->RunFrames(1);
    follower->Rotate({0, 100});
    EXPECT_EQ(follower->CurrRotateAngle().y, 75);
    EXPECT_NEAR(follower->ExpectedOffset().Magnitude(), 15, 1e-3);
    // The pitch raises the offset without changing its length: 15 * sin(75°) is about 14.49. The
    // absolute value leaves open to which side it tilts.
    EXPECT_NEAR(std::abs(follower->ExpectedOffset().y), 15 * std::sin(75 * 3.14159265f / 180), 1e-2)
        << "tilted by the pitch";
    follower->Rotate({400, 0});
    EXPECT_EQ(follower->CurrRotateAngle().x, 400);
    EXPECT_EQ(follower->CurrRotateAngle().y, 75);
    follower->horizontalAngleRange = QuibOptionalFloatRangeProperty(-30, 30);
    // The new limit is applied to the sum, not to the step: 400 + 100 = 500 is cut to 30.
    follower->Rotate({100, 0});
    EXPECT_EQ(follower->CurrRotateAngle().x, 30);
    follower->ReturnInitPosition();
    EXPECT_EQ(follower->CurrRotateAngle(), (eng::Vector2{0, 0}));
    EXPECT_EQ(follower->ExpectedOffset(), (eng::Vector3{0, 0, -15}));
}

TEST_F(QuibSceneObjectFollowTest, AWallPullsInAlongALineAndTheTargetDoesNot) {
    QuibSceneObjectFollow* follower = Rig();
    ASSERT_NE(follower, nullptr);
    // The wall is switched on before the first frame, so it already stands in the way when the
    // follower initialises.
    root_->GetTransform().Find("Wall")->Owner()->SetActive(true);
    engine_->RunFrames(1);
    // The wall does not shorten the expected distance, which is still the 30 units clamped to 20.
    // Only the actual position is pulled in.
    EXPECT_FLOAT_EQ(follower->ExpectedDistance(), 20);
    int moves = 0;
    follower->OnMoveEvent.Subscribe([&](QuibSceneObjectFollow* moved) {
        EXPECT_EQ(moved, follower);
        ++moves;
    });
    for (int i = 0; i < 90; ++i) {
        engine_->RunFrames(1);
        const eng::Vector3 p = follower->GetTransform().Position();
        EXPECT_NEAR(p.x, 0, 1e-4);
        EXPECT_NEAR(p.y, 0, 1e-4);
    }
    // The wall is centred at z 15 and is 1 thick, so the face towards the target lies at 14.5.
    EXPECT_NEAR(follower->GetTransform().Position().z, 14.5f, 0.05) << "in front of the wall";
    EXPECT_GT(moves, 0);
    const eng::Vector3 forward = follower->GetTransform().Rotation() * eng::Vector3{0, 0, 1};
    EXPECT_NEAR(forward.z, -1, 1e-3) << "looks at the focal point";

    // Seen from behind the target, the ray meets the target's own collider first.
    eng::SceneObject::Destroy(root_);
    engine_->RunFrames(1);
    QuibSceneObjectFollow* other = Rig();
    ASSERT_NE(other, nullptr);
    // The focal point is now at z -5. The follower at 30 is 35 away from it, is clamped to 20 and
    // so belongs at -5 + 20 = 15. The target's sphere lies on that line; if it counted as an
    // obstacle, the follower would be pulled in to about z -1.
    other->InitFollowTarget(other->FollowTargetTrans(), {0, 0, -5});
    engine_->RunSeconds(3);
    EXPECT_NEAR(other->GetTransform().Position().z, 15, 0.05) << "keeps its distance";
}

TEST_F(QuibSceneObjectFollowTest, AFollowerOnItsFocalPointKeepsItsPlace) {
    // Here the offset has no length and so no direction. Normalising it without a check would put
    // NaN into the offset and the position.
    QuibSceneObjectFollow* follower = Plain({0, 0, 0});
    follower->Rotate({30, 10});
    follower->ReturnInitPosition();
    engine_->RunFrames(3);
    const eng::Vector3 p = follower->GetTransform().Position();
    EXPECT_EQ(p, (eng::Vector3{0, 0, 0}));
    EXPECT_FALSE(std::isnan(follower->ExpectedOffset().x));
}

TEST_F(QuibSceneObjectFollowTest, WithoutDampingItJumps) {
    QuibSceneObjectFollow* follower = Plain({0, 0, 12});
    follower->followDumpping.SetUsed(false);
    // 12 + 6 = 18, reached in a single frame because nothing smooths the way.
    follower->Zoom(-6);
    engine_->RunFrames(1);
    EXPECT_NEAR(Distance(*follower), 18, 1e-4);
}

}  // namespace
}  // namespace kit
