/*
 * Checks picking by a ray from the camera through a screen point, with boxes placed on or beside
 * that ray. Single picks stop at 100 units and lists at 1000, and a component type filters what is
 * hit. Tests of one given collider ignore the other boxes and report a miss as a zero point or an
 * empty hit.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/phys/BoxCollider.h"
#include "kit/base/QBCollider.h"
#include "kit/tools/KitSceneFixture.h"

namespace kit {
namespace {

// Carries no behaviour: it is only a component type that the lookups can filter by.
class Pickable : public eng::Behaviour {};

class QBColliderTest : public test::KitSceneFixture {
protected:
    void SetUp() override {
        // The centre point {400, 300} is half of this size. With the camera at the origin its ray
        // runs along z, so a box's distance is simply its z.
        eng::Screen::SetSize(800, 600);
        camera_ = PlaceCamera("Main", {0, 0, 0});
    }
    // A box on the camera's axis at that distance, with or without a Pickable.
    eng::SceneObject* Box(float distance, bool pickable) {
        auto* box = Place<eng::BoxCollider>("Box", {0, 0, distance});
        if (pickable) box->Owner()->AddComponent<Pickable>();
        return box->Owner();
    }
    const eng::Vector3 centre_{400, 300, 0};
    eng::Camera* camera_ = nullptr;
};

TEST_F(QBColliderTest, APickReaches100UnitsAndTheListsReach1000) {
    eng::SceneObject* near = Box(50, true);
    // The box without a Pickable stands between the other two, so the list must skip it and go on
    // to the one at 900.
    Box(300, false);
    eng::SceneObject* far = Box(900, true);
    Box(1200, true);
    EXPECT_EQ(QBCollider::GetComponent<Pickable>(*camera_, centre_),
              near->GetComponent<Pickable>());
    const auto all = QBCollider::GetComponents<Pickable>(*camera_, centre_);
    ASSERT_EQ(all.size(), 2u) << "the box without one is left out, the one past 1000 too";
    EXPECT_EQ(all[0], near->GetComponent<Pickable>());
    EXPECT_EQ(all[1], far->GetComponent<Pickable>());
    EXPECT_EQ(QBCollider::GetHitList<Pickable>(centre_).size(), 2u);
}

TEST_F(QBColliderTest, NothingWithin100Units) {
    // 150 lies past the reach of the single pick but within that of the list, so only the list
    // finds the box.
    Box(150, true);
    EXPECT_EQ(QBCollider::GetComponent<Pickable>(*camera_, centre_), nullptr);
    EXPECT_EQ(QBCollider::GetComponents<Pickable>(*camera_, centre_).size(), 1u);
}

}  // namespace
}  // namespace kit

namespace kit {
namespace {

class QBColliderReachTest : public test::KitSceneFixture {
protected:
    void SetUp() override {
        eng::Screen::SetSize(800, 600);
        camera_ = PlaceCamera("Main", {0, 0, 0});
    }
    const eng::Vector3 centre_{400, 300, 0};
    eng::Camera* camera_ = nullptr;
};

TEST_F(QBColliderReachTest, OneColliderIsTestedAloneAndAMissGivesTheZeroVector) {
    auto* near = Place<eng::BoxCollider>("Near", {0, 0, 50});
    auto* far = Place<eng::BoxCollider>("Far", {0, 0, 150});
    const eng::Vector3 nearHit = QBCollider::GetColliderPos(*near, centre_);
    // The box is one unit deep and centred at 50, so the ray meets its front face at 49.5. The far
    // box at 150 gives 149.5 in the same way.
    EXPECT_NEAR(nearHit.z, 49.5f, 1e-3f);
    // The main-camera form reaches 100 units; the camera form 1000.
    EXPECT_EQ(QBCollider::GetColliderPos(*far, centre_), eng::Vector3{});
    EXPECT_NEAR(QBCollider::GetColliderPos(*camera_, *far, centre_).z, 149.5f, 1e-3f);
    EXPECT_TRUE(QBCollider::GetHitEnable(*far, centre_));
    EXPECT_TRUE(QBCollider::IsTouchCollider(*camera_, *far, centre_));
    // Beside the box: no hit, and the point is zero rather than the ray's end.
    EXPECT_EQ(QBCollider::GetColliderPos(*camera_, *near, {0, 0, 0}), eng::Vector3{});
    EXPECT_FALSE(QBCollider::GetColliderHit(*camera_, *near, {0, 0, 0}).collider);
    EXPECT_EQ(QBCollider::GetHitList(centre_).size(), 2u);
    EXPECT_TRUE(QBCollider::IsTouchUICollider(*near, {0, 0, 0}));
    EXPECT_FALSE(QBCollider::IsTouchUICollider(*far, {0, 0, 0}));
    // The touch point is given as a fraction of the screen: {0.5, 0.5} is the centre, where the
    // near box is hit first. As pixels it would lie in the corner.
    EXPECT_EQ(QBCollider::GetTouchHit({0.5f, 0.5f, 0}).collider.Get(), near);
}

}  // namespace
}  // namespace kit
