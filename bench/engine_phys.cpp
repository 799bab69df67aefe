// A ray against a mesh collider of 20,000 triangles with texture coordinates: the cost of one
// paint or pick cast on a character's mesh (goal: at most 0.2 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Mesh.h"
#include "engine/phys/MeshCollider.h"
#include "engine/phys/Physics.h"
#include "engine/test/TestEngine.h"

namespace {

// A 100 x 100 grid of quads (20,000 triangles) over the unit square, bent into a bowl.
std::shared_ptr<eng::Mesh> Grid() {
    constexpr int kSide = 100;
    std::vector<eng::Vector3> vertices;
    std::vector<eng::Vector2> uv;
    for (int y = 0; y <= kSide; ++y) {
        for (int x = 0; x <= kSide; ++x) {
            const float u = static_cast<float>(x) / kSide, v = static_cast<float>(y) / kSide;
            vertices.push_back(
                {u - 0.5f, v - 0.5f, ((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 0.5f});
            uv.push_back({u, v});
        }
    }
    std::vector<int> triangles;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int a = y * (kSide + 1) + x, b = a + 1, c = a + kSide + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    }
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetVertices(std::move(vertices));
    (void)mesh->SetTriangles(std::move(triangles));
    mesh->SetUv(uv);
    mesh->SetUv2(std::move(uv));
    return mesh;
}

void BM_RayAgainstMeshCollider(benchmark::State& state) {
    eng::test::TestEngine engine;
    auto* collider = eng::SceneObject::Create("Face")->AddComponent<eng::MeshCollider>();
    collider->SetSharedMesh(Grid());
    collider->GetTransform().SetPosition({0, 0, 2});
    (void)collider->Raycast(eng::Ray({0, 0, 0}, {0, 0, 1}));  // builds the tree once
    int i = 0;
    for (auto _ : state) {
        const float x = static_cast<float>(i % 97) / 97 - 0.5f,
                    y = static_cast<float>(i % 89) / 89 - 0.5f;
        ++i;
        auto hit = eng::Physics::Raycast(eng::Ray({0, 0, 0}, {x, y, 2}));
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RayAgainstMeshCollider)->Unit(benchmark::kMicrosecond);

}  // namespace
