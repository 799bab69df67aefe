/*
 * Casts rays at colliders placed in a small scene and checks the hits against distances worked out
 * by hand. Each test gets its own engine from the fixture, puts colliders into it with Place and
 * queries them through Physics or through one collider directly. The table-driven tests reuse that
 * one engine for all their cases, so they destroy each case's object and run a frame before the
 * next, or an old collider could answer the new ray. Casts follow edits to colliders and meshes
 * without a frame in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Mesh.h"
#include "engine/phys/BoxCollider.h"
#include "engine/phys/MeshCollider.h"
#include "engine/phys/Physics.h"
#include "engine/phys/SphereCollider.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"

namespace {

using eng::Physics;
using eng::Ray;
using eng::Vector3;

// Compares each component on its own, so a failure shows which axis is off; `what` names the table
// row.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A unit quad in the xy plane around the object, uv over it, uv2 its mirror image.
std::shared_ptr<eng::Mesh> Quad() {
    // Indices 0, 2, 1 cover the lower right half and 0, 3, 2 the upper left, which is how the
    // tests know the triangle they hit. Here uv is the position plus 0.5, and uv2 is 1 - uv in
    // both directions.
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns the mesh.
    EXPECT_TRUE(mesh->SetTriangles({0, 2, 1, 0, 3, 2}));
    mesh->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetUv2({{1, 1}, {0, 1}, {0, 0}, {1, 0}});
    return mesh;
}

class PhysicsTest : public ::testing::Test {
public:
    template <class T>
    T* Place(const char* name, Vector3 position, int layer = 0) {
        // Position and layer are set before the collider is added, so it starts out on an object
        // that is already in place.
        auto* object = eng::SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->SetLayer(layer);
        return object->AddComponent<T>();
    }
    eng::test::TestEngine engine;
};

TEST_F(PhysicsTest, RaysHitEachShapeAtItsSurface) {
    struct Case {
        const char* what;
        std::function<eng::Collider*(PhysicsTest&)> make;
        Ray ray;
        float distance;
        Vector3 point;
        Vector3 normal;
    };
    const Case cases[] = {
        {"box face",
         [](PhysicsTest& t) {
             // The box reaches 0.5 either side of its centre, so the near face is at 5 - 0.5 =
             // 4.5.
             return t.Place<eng::BoxCollider>("Box", {0, 0, 5});
         },
         Ray({0, 0, 0}, {0, 0, 1}),
         4.5f,
         {0, 0, 4.5f},
         {0, 0, -1}},
        {"box side, scaled object",
         [](PhysicsTest& t) {
             auto* box = t.Place<eng::BoxCollider>("Box", {3, 0, 0});
             // Scaling by 2 doubles the half extent to 1, which puts the near side at 3 - 1 = 2.
             box->GetTransform().SetLocalScale({2, 2, 2});
             return box;
         },
         Ray({0, 0, 0}, {1, 0, 0}),
         2,
         {2, 0, 0},
         {-1, 0, 0}},
        {"sphere",
         [](PhysicsTest& t) {
             // With a radius of 0.5 the ball's lowest point is at 3 - 0.5 = 2.5.
             return t.Place<eng::SphereCollider>("Ball", {0, 3, 0});
         },
         Ray({0, 0, 0}, {0, 1, 0}),
         2.5f,
         {0, 2.5f, 0},
         {0, -1, 0}},
        {"mesh quad from behind",
         [](PhysicsTest& t) {
             // The ray comes down from z = 4 to the quad at z = 2. The corner order gives a cross
             // product along -z, yet the expected normal is +z: a mesh hit from behind reports the
             // normal that faces the ray.
             auto* quad = t.Place<eng::MeshCollider>("Quad", {0, 0, 2});
             quad->SetSharedMesh(Quad());
             return quad;
         },
         Ray({0, 0, 4}, {0, 0, -1}),
         2,
         {0, 0, 2},
         {0, 0, 1}},
    };
    for (const Case& c : cases) {
        eng::Collider* collider = c.make(*this);
        const auto hit = Physics::Raycast(c.ray);
        // Stops here on a miss, since the lines below dereference the hit.
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit->collider.Get(), collider) << c.what;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.what;
        ExpectNear(hit->point, c.point, c.what);
        ExpectNear(hit->normal, c.normal, c.what);
        eng::SceneObject::Destroy(collider->Owner());
        engine.RunFrames(1);
    }
}

TEST_F(PhysicsTest, MeshHitsGiveBothTextureCoordinates) {
    auto* quad = Place<eng::MeshCollider>("Quad", {0, 0, 2});
    quad->SetSharedMesh(Quad());
    // Passes through (-0.25, 0.25), in the upper left half, so triangle 1 is hit. Adding 0.5 gives
    // uv (0.25, 0.75), and the mirrored uv2 is (0.75, 0.25).
    const auto hit = Physics::Raycast(Ray({-0.25f, 0.25f, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->textureCoord.x, 0.25f, 1e-5f);
    EXPECT_NEAR(hit->textureCoord.y, 0.75f, 1e-5f);
    EXPECT_NEAR(hit->textureCoord2.x, 0.75f, 1e-5f);
    EXPECT_NEAR(hit->textureCoord2.y, 0.25f, 1e-5f);
    EXPECT_EQ(hit->triangleIndex, 1);
    const Vector3 b = hit->barycentricCoordinate;
    EXPECT_NEAR(b.x + b.y + b.z, 1, 1e-5f);
    // A change of the mesh is seen by the next cast.
    auto moved = Quad();
    auto vertices = moved->Vertices();
    // The vertices are local to the object at z = 2, so moving them to 1 puts the surface at 2 + 1
    // = 3, the distance expected below.
    for (auto& v : vertices) v.z = 1;
    moved->SetVertices(vertices);
    quad->SetSharedMesh(moved);
    EXPECT_NEAR(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}))->distance, 3, 1e-5f);
}

TEST_F(PhysicsTest, AMeshShrunkUnderItsTrianglesHasNoShapeUntilTheyAgreeWarnedOnce) {
    auto* quad = Place<eng::MeshCollider>("Quad", {0, 0, 2});
    auto mesh = Quad();
    quad->SetSharedMesh(mesh);
    // Aimed at the lower right triangle, which it would hit if the mesh were whole; a miss
    // therefore means that the shape is gone.
    const Ray ray({0.25f, -0.25f, 0}, {0, 0, 1});
    eng::test::ConsoleCapture console;
    // Edits the mesh the collider already shares, without another SetSharedMesh, so the next cast
    // has to notice the change by itself.
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}});  // triangles still use 0..3
    EXPECT_FALSE(Physics::Raycast(ray));
    mesh->SetUv({{0, 0}, {1, 0}});  // another edit while they still disagree
    EXPECT_FALSE(Physics::Raycast(ray));
    // Two casts failed but only one warning may appear.
    EXPECT_EQ(console.Count("MeshCollider on \"Quad\": the mesh's triangles point past its 2 "
                            "vertices; it has no collision shape until they agree"),
              1);
    // With four vertices again, the untouched indices 0 to 3 are all valid and the collider
    // regains its shape.
    mesh->SetVertices(Quad()->Vertices());
    EXPECT_TRUE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, CastsChooseCollidersByStateLayerAndDistance) {
    struct Case {
        const char* what;
        std::function<void(eng::BoxCollider&)> change;
        // The near face is 4.5 away, which the cases with 4.49 and 4.51 bracket.
        float maxDistance;
        // One bit for each layer: a box on layer 5 is hit with 1 << 5 and missed with 1 << 4.
        int mask;
        bool hits;
    };
    const Case cases[] = {
        {"plain box", [](eng::BoxCollider&) {}, Physics::kInfinity, Physics::kDefaultRaycastLayers,
         true},
        {"a trigger counts as a hit", [](eng::BoxCollider& b) { b.isTrigger = true; },
         Physics::kInfinity, Physics::kDefaultRaycastLayers, true},
        {"disabled", [](eng::BoxCollider& b) { b.SetEnabled(false); }, Physics::kInfinity,
         Physics::kDefaultRaycastLayers, false},
        {"inactive object", [](eng::BoxCollider& b) { b.Owner()->SetActive(false); },
         Physics::kInfinity, Physics::kDefaultRaycastLayers, false},
        {"layer outside the mask", [](eng::BoxCollider& b) { b.Owner()->SetLayer(5); },
         Physics::kInfinity, 1 << 4, false},
        {"layer inside the mask", [](eng::BoxCollider& b) { b.Owner()->SetLayer(5); },
         Physics::kInfinity, 1 << 5, true},
        {"ignore-raycast layer by default", [](eng::BoxCollider& b) { b.Owner()->SetLayer(2); },
         Physics::kInfinity, Physics::kDefaultRaycastLayers, false},
        {"just out of reach", [](eng::BoxCollider&) {}, 4.49f, Physics::kDefaultRaycastLayers,
         false},
        {"just in reach", [](eng::BoxCollider&) {}, 4.51f, Physics::kDefaultRaycastLayers, true},
        {"origin inside the box",
         [](eng::BoxCollider& b) {
             // Centred on z = 5 with size 20, the box spans z from -5 to 15 and so contains the
             // ray's origin; no hit is reported from within.
             b.size = {20, 20, 20};
         },
         Physics::kInfinity, Physics::kDefaultRaycastLayers, false},
    };
    for (const Case& c : cases) {
        auto* box = Place<eng::BoxCollider>("Box", {0, 0, 5});
        // Applied after the box is in the scene, with no frame run before the cast, so the cast
        // must read the current state.
        c.change(*box);
        EXPECT_EQ(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), c.maxDistance, c.mask).has_value(),
                  c.hits)
            << c.what;
        eng::SceneObject::Destroy(box->Owner());
        engine.RunFrames(1);
    }
}

TEST_F(PhysicsTest, NearestHitComesFirstAndOneColliderCanBeCastAlone) {
    // Created farthest first, so results in creation order would fail the checks on order below.
    auto* far = Place<eng::SphereCollider>("Far", {0, 0, 10});
    auto* near = Place<eng::BoxCollider>("Near", {0, 0, 4});
    auto* middle = Place<eng::BoxCollider>("Middle", {0, 0, 7});
    // Covers x from 4.5 to 5.5, clear of the ray along the z axis, so it must not appear among the
    // hits.
    Place<eng::BoxCollider>("Aside", {5, 0, 7});
    const Ray ray({0, 0, 0}, {0, 0, 1});

    EXPECT_EQ(Physics::Raycast(ray)->collider.Get(), near);
    const auto all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider.Get(), near);
    EXPECT_EQ(all[1].collider.Get(), middle);
    EXPECT_EQ(all[2].collider.Get(), far);
    // Surfaces lie at 3.5, 6.5 and 9.5; a reach of 7 takes in the first two.
    EXPECT_EQ(Physics::RaycastAll(ray, 7).size(), 2u);

    // Asking the collider itself ignores the two boxes in front of it; only its own surface at 10
    // - 0.5 = 9.5 counts.
    const auto alone = far->Raycast(ray, 100);
    ASSERT_TRUE(alone);
    EXPECT_NEAR(alone->distance, 9.5f, 1e-4f);
    EXPECT_FALSE(far->Raycast(ray, 9));
    // At y = 5 the ray passes well above the box, whose top is at 0.5.
    EXPECT_FALSE(near->Raycast(Ray({0, 5, 0}, {0, 0, 1}), 100));
}

}  // namespace
