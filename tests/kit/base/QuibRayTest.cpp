/*
 * Checks where rays cross axis-aligned planes, how points carry over between cameras, and which
 * colliders a cast from the screen, the viewport or a world point hits. Tests that work with
 * screen points set the screen size before they place a camera, because the expected results
 * depend on both. Calls that take no camera use the main one, and one test covers what they do
 * when there is none.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/phys/BoxCollider.h"
#include "engine/phys/Physics.h"
#include "engine/test/ConsoleCapture.h"
#include "kit/base/QBCollider.h"
#include "kit/base/QuibRay.h"
#include "kit/tools/KitSceneFixture.h"

namespace kit {
namespace {

// Compares each component within 0.001, since the camera projections bring float rounding.
void ExpectNear(eng::Vector3 actual, eng::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class QuibRayTest : public test::KitSceneFixture {};

TEST_F(QuibRayTest, PlaneCrossings) {
    const eng::Ray down({0, 10, 0}, {0, -1, 0});
    const eng::Ray slanted({0, 0, 0}, {1, 1, 1});
    ExpectNear(QuibRay::GetWorldPosByY(down, 0), {0, 0, 0}, "in front of the origin");
    // The plane lies behind the origin, at distance -10 along the ray, and the crossing is still
    // returned. Callers that want only points in front must check for that themselves.
    ExpectNear(QuibRay::GetWorldPosByY(down, 20), {0, 20, 0}, "behind the origin");
    ExpectNear(QuibRay::GetWorldPosByX(slanted, 2), {2, 2, 2}, "x plane");
    ExpectNear(QuibRay::GetWorldPosByZ(slanted, -3), {-3, -3, -3}, "z plane");
    // The ray has no x component, so the distance is 1 / 0 and the result is not finite; no error
    // is raised.
    EXPECT_FALSE(std::isfinite(QuibRay::GetWorldPosByX(down, 1).y)) << "a parallel ray";
}

TEST_F(QuibRayTest, ScreenRaysOfTheMainCameraCrossPlanes) {
    eng::Screen::SetSize(800, 600);
    PlaceCamera("Main", {0, 0, -10});
    // (400, 300) is the middle of the 800 by 600 screen, so the ray runs straight ahead from z =
    // -10 through the world origin.
    ExpectNear(QuibRay::GetWorldPosByZ(eng::Vector3{400, 300, 0}, 0), {0, 0, 0}, "the centre");
    const eng::Ray ray = QuibRay::RayByWorldPos(eng::Vector3{0, 0, 5});
    ExpectNear(ray.direction, {0, 0, 1}, "towards a world point");
}

TEST_F(QuibRayTest, ConvertCameraPosRoundTrips) {
    eng::Screen::SetSize(1080, 1920);
    eng::Camera* from = PlaceCamera("From", {0, 2, -10});
    eng::Camera* to = PlaceCamera("To", {3, -1, -6}, false);
    // A different field of view, besides the different position, so that a plain offset between
    // the cameras could not pass.
    to->fieldOfView = 40;
    for (const eng::Vector3 point :
         {eng::Vector3{0, 0, 0}, eng::Vector3{1, 2, 3}, eng::Vector3{-2, 5, 20}}) {
        const eng::Vector3 there = QuibRay::ConvertCameraPos(point, *from, *to);
        ExpectNear(from->WorldToScreenPoint(point), to->WorldToScreenPoint(there),
                   "the same screen point");
        // Getting the original point back shows that its depth survives the conversion too, not
        // just its place on the screen.
        ExpectNear(QuibRay::ConvertCameraPos(there, *to, *from), point, "and back");
    }
}

TEST_F(QuibRayTest, CastsFindTheNearestColliderWithinTheDistance) {
    eng::Screen::SetSize(800, 600);
    eng::Camera* camera = PlaceCamera("Main", {0, 0, -10});
    auto* box = Place<eng::BoxCollider>("Box", {0, 0, 0});
    const eng::Vector3 centre{400, 300, 0};
    eng::RaycastHit hit;
    EXPECT_TRUE(
        QuibRay::RaycastByScreenPos(camera, centre, hit, eng::Physics::kDefaultRaycastLayers));
    EXPECT_EQ(hit.collider.Get(), box);
    // The camera stands 10 units from the middle of the box, so a reach of 5 ends well before it.
    EXPECT_EQ(QuibRay::RaycastByScreenPos(centre, 5.0f, eng::Physics::kDefaultRaycastLayers),
              nullptr)
        << "out of reach";
    // Viewport coordinates run from 0 to 1, so 0.5 and 0.5 name the same central ray.
    EXPECT_EQ(QuibRay::RaycastByViewPort(eng::Vector3{0.5f, 0.5f, 0},
                                         eng::Physics::kDefaultRaycastLayers),
              box);
    EXPECT_EQ(
        QuibRay::RaycastByWorldPos(eng::Vector3{0, 0, 0}, eng::Physics::kDefaultRaycastLayers),
        box);
    // The integer 0 is taken as the layer mask here, not as a distance, so no collider qualifies.
    EXPECT_EQ(QuibRay::RaycastByScreenPos(centre, 0), nullptr) << "no layers";
    EXPECT_EQ(QBCollider::GetColliderHit(*camera, *box, centre).collider.Get(), box);
    // The corner of the screen misses the box. An empty collider in the returned hit is how a
    // caller recognises a miss.
    EXPECT_FALSE(QBCollider::GetColliderHit(*camera, *box, {0, 0, 0}).collider)
        << "a miss leaves the collider empty";
}

TEST_F(QuibRayTest, WithoutACameraCastsHitNothing) {
    // No camera is placed in this test. The casts must report a miss and log the reason, and the
    // capture has to exist before them to see that line.
    eng::test::ConsoleCapture console;
    Place<eng::BoxCollider>("Box", {0, 0, 0});
    eng::RaycastHit hit;
    EXPECT_FALSE(QuibRay::RaycastByScreenPos({0, 0, 0}, hit, eng::Physics::kDefaultRaycastLayers));
    EXPECT_EQ(QuibRay::RaycastByViewPort({0.5f, 0.5f, 0}, eng::Physics::kDefaultRaycastLayers),
              nullptr);
    EXPECT_TRUE(console.Contains("QuibRay->RaycastByScreenPos: NO main camera!"));
}

TEST_F(QuibRayTest, RayInTargetBoundsUsesAnUnturnedBox) {
    auto* object = eng::SceneObject::Create("Target");
    object->GetTransform().SetPosition({10, 0, 0});
    object->GetTransform().SetLocalScale({5, 5, 5});
    const eng::Bounds bounds{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    EXPECT_TRUE(QuibRay::IsRayInTargetBounds(eng::Ray({10, 0, -10}, {0, 0, 1}),
                                             object->GetTransform(), bounds));
    // The box follows the target's position but not its scale. This ray passes one unit beside the
    // centre, which a box enlarged five times would still catch.
    EXPECT_FALSE(QuibRay::IsRayInTargetBounds(eng::Ray({11, 0, -10}, {0, 0, 1}),
                                              object->GetTransform(), bounds))
        << "the box is not scaled with the target";
}

}  // namespace
}  // namespace kit
