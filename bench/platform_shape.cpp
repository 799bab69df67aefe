// One finished 64-point stroke scored against 16 shape templates: the work the stroke recogniser
// does when a finger lifts (goal: at most 25 µs), and against 160 for the headroom.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "platform/shape/PointCloudRecognizer.h"

namespace {

// A family of closed and open curves (Lissajous figures of growing frequency ratios), sixteen
// ratios, each tenth of the family at another phase.
std::vector<eng::Vector2> Curve(int kind, int count) {
    std::vector<eng::Vector2> points;
    const float a = 1 + static_cast<float>(kind % 4), b = 1 + static_cast<float>(kind / 4 % 4);
    const float phase = 0.5f + 0.3f * static_cast<float>(kind / 16);
    for (int i = 0; i < count; ++i) {
        const float t = std::numbers::pi_v<float> * 2 * static_cast<float>(i) / (count - 1);
        points.push_back({300 + 200 * std::sin(a * t + phase), 300 + 150 * std::sin(b * t)});
    }
    return points;
}

void BM_StrokeAgainstTemplates(benchmark::State& state) {
    eng::test::TestEngine engine;
    auto& recognizer =
        *eng::SceneObject::Create("Stroke")->AddComponent<shape::PointCloudRecognizer>();
    for (int kind = 0; kind < state.range(0); ++kind) {
        std::string error;
        recognizer.AddTemplate(
            shape::PointCloud::Make("shape_" + std::to_string(kind), Curve(kind, 48), error));
    }
    std::vector<eng::Vector2> stroke = Curve(5, 64);
    for (auto& p : stroke) p = p + eng::Vector2{std::sin(p.y) * 6, std::cos(p.x) * 6};
    for (auto _ : state) {
        auto result = recognizer.Recognize(stroke);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_StrokeAgainstTemplates)->Arg(16)->Arg(160)->Unit(benchmark::kMicrosecond);

}  // namespace
