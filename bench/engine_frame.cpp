// One frame of the engine with 1,000 ticking behaviours and 1,000 routines waiting on game time.
#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"

namespace {

// Times a steady frame: objects, behaviours and one routine apiece are made before the timed loop,
// which only steps the engine.
class Ticker : public eng::Behaviour {
public:
    void Tick() override { ++ticks; }
    int ticks = 0;
};

// The endless loop keeps the routine from finishing: once a wait runs out, it starts another.
eng::Routine WaitLong() {
    for (;;) co_yield eng::Seconds{1000.0f};
}

void BM_FrameWithThousandBehavioursAndRoutines(benchmark::State& state) {
    eng::test::TestEngine engine;
    for (int i = 0; i < 1000; ++i) {
        auto* ticker = eng::SceneObject::Create("ticker")->AddComponent<Ticker>();
        ticker->StartRoutine(WaitLong());
    }
    // An untimed frame first, which keeps first-frame work out of the measurement.
    engine.RunFrames(1);
    for (auto _ : state) engine.GetEngine().StepFrame();
}
BENCHMARK(BM_FrameWithThousandBehavioursAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
