// Looking up the main camera once per started object, as every copy of a camera-following
// component does when a template holds many of them: the lookup walks the world's cameras, not
// its objects, so the whole costs grow with the copies, not with their square.
#include <benchmark/benchmark.h>

#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/test/TestEngine.h"

namespace {

void BM_MainCameraAskedByEveryObject(benchmark::State& state) {
    eng::test::TestEngine engine;
    const auto copies = static_cast<int>(state.range(0));
    eng::SceneObject* main = eng::SceneObject::Create("Main Camera");
    main->SetTag("MainCamera");
    main->AddComponent<eng::Camera>();
    for (int i = 0; i < copies; ++i) (void)eng::SceneObject::Create("copy");
    for (auto _ : state) {
        for (int i = 0; i < copies; ++i) benchmark::DoNotOptimize(eng::Camera::Main());
    }
    state.SetComplexityN(copies);
}
BENCHMARK(BM_MainCameraAskedByEveryObject)
    ->RangeMultiplier(2)
    ->Range(1000, 8000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
