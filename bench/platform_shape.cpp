// One finished 64-point stroke scored against 16 shape templates: the work the stroke recogniser
// does when a finger lifts (goal: at most 0.1 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "platform/shape/PointCloudRecognizer.h"

namespace {

// A family of closed and open curves (Lissajous figures of growing frequency ratios).
std::vector<eng::Vector2> Curve(int kind, int count) {
    std::vector<eng::Vector2> points;
    const float a = 1 + static_cast<float>(kind % 4), b = 1 + static_cast<float>(kind / 4);
    for (int i = 0; i < count; ++i) {
        const float t = std::numbers::pi_v<float> * 2 * static_cast<float>(i) / (count - 1);
        points.push_back({300 + 200 * std::sin(a * t + 0.5f), 300 + 150 * std::sin(b * t)});
    }
    return points;
}

void BM_StrokeAgainstSixteenTemplates(benchmark::State& state) {
    eng::test::TestEngine engine;
    auto& recognizer =
        *eng::SceneObject::Create("Stroke")->AddComponent<shape::PointCloudRecognizer>();
    for (int kind = 0; kind < 16; ++kind) {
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
BENCHMARK(BM_StrokeAgainstSixteenTemplates)->Unit(benchmark::kMicrosecond);

}  // namespace
