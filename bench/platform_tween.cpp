// One frame of the engine with 1,000 running tweens of mixed kinds (moves, paths, scales,
// rotations, colours, anchored positions, values), all looping without end, against the same
// frame with the same objects and no tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "platform/tween/Tweener.h"

namespace {

using eng::SceneObject;
using eng::Vector3;
using tween::Ease;
using tween::LoopType;

// Sets the number of objects, the number of tweens and the running count expected at the end, so
// the three stay equal.
constexpr int kTweens = 1000;

// Both benchmarks build their scene here, so the difference between their times is the cost of the
// tweens. Each object gets an Image and a UiRect whatever its tween, because StartMixed
// dereferences the GetComponent results without a null check.
std::vector<SceneObject*> MakeObjects() {
    std::vector<SceneObject*> objects;
    for (int i = 0; i < kTweens; ++i) {
        SceneObject* object = SceneObject::Create("tweened");
        object->AddComponent<eng::Image>();
        object->AddComponent<eng::UiRect>();
        objects.push_back(object);
    }
    return objects;
}

// Expects at least kTweens objects and starts one tween on each. The kind follows i % 10, so each
// of the ten kinds gets 100 tweens.
void StartMixed(const std::vector<SceneObject*>& objects) {
    tween::Tweener& tweener = tween::Tweener::Current();
    float sink = 0;
    const Ease eases[] = {Ease::Linear, Ease::InOutQuad, Ease::OutBack, Ease::InOutSine,
                          Ease::OutQuart};
    for (int i = 0; i < kTweens; ++i) {
        SceneObject& o = *objects[static_cast<size_t>(i)];
        // Durations run from 0.5 s to 2 s in steps of 0.25, so the tweens do not all turn round in
        // the same frame. Object 13 has 13 % 7 = 6 and gets 2 s.
        const float d = 0.5f + static_cast<float>(i % 7) * 0.25f;
        tween::Tween t;
        switch (i % 10) {
            case 0:
                t = tweener.Move(o, {1, 2, 3}, d);
                break;
            case 1:
                t = tweener.MoveLocal(o, tween::Axis::X, 4, d);
                break;
            case 2:
                t = tweener.Scale(o, {2, 2, 2}, d);
                break;
            case 3:
                t = tweener.RotateLocal(o, {0, 0, 90}, d);
                break;
            case 4:
                t = tweener.Color(*o.GetComponent<eng::Image>(), {1, 0, 0, 1}, d);
                break;
            case 5:
                t = tweener.Alpha(*o.GetComponent<eng::Image>(), 0, d);
                break;
            case 6:
                t = tweener.AnchoredPosition(*o.GetComponent<eng::UiRect>(), {5, 5, 0}, d);
                break;
            case 7:
                t = tweener.Value(o, 0.0f, 1.0f, d, [&sink](float v) { sink += v; });
                break;
            case 8:
                t = tweener.MoveAlong(o, tween::PathKind::Bezier,
                                      {{0, 0, 0}, {1, 2, 0}, {2, 2, 0}, {3, 0, 0}}, d);
                break;
            default:
                t = tweener.MoveAlong(o, tween::PathKind::Spline,
                                      {{0, 0, 0}, {0, 0, 0}, {2, 1, 0}, {4, 0, 0}, {4, 0, 0}}, d);
                break;
        }
        // Ease and time-scale setting follow from the index too: object 13 rotates with InOutSine
        // and obeys the time scale. As 5 and 2 both divide 10, a given kind keeps the same ease
        // and setting throughout. The loop count of -1 means no end, which the check after the
        // timed loop relies on.
        t.SetEase(eases[i % 5]).SetLoops(-1, LoopType::PingPong).SetIgnoreTimeScale(i % 2 == 0);
    }
    benchmark::DoNotOptimize(sink);
}

void BM_FrameOfAThousandTweens(benchmark::State& state) {
    // The engine is made before any scene object or tween.
    eng::test::TestEngine engine;
    const auto objects = MakeObjects();
    StartMixed(objects);
    // One untimed frame takes the first-frame work of new objects and tweens out of the
    // measurement.
    engine.RunFrames(1);
    for (auto _ : state) engine.GetEngine().StepFrame();
    // Had any tween ended, later frames would have had less to do and the time would flatter the
    // tweener, so the result is rejected.
    if (tween::Tweener::Current().RunningCount() != kTweens) state.SkipWithError("tweens ended");
}
BENCHMARK(BM_FrameOfAThousandTweens)->Unit(benchmark::kMicrosecond);

// The baseline: same objects and same untimed first frame, but no tweens. Subtract its time from
// the one above for the cost of the tweens alone.
void BM_FrameOfTheSameObjectsWithoutTweens(benchmark::State& state) {
    eng::test::TestEngine engine;
    const auto objects = MakeObjects();
    engine.RunFrames(1);
    for (auto _ : state) engine.GetEngine().StepFrame();
}
BENCHMARK(BM_FrameOfTheSameObjectsWithoutTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
