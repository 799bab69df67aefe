// The task machinery at the sizes the game reaches: a task queue draining 1,000 queued actions in
// one frame step, and 1,000 routine tasks alive at once, each stepped once in one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "kernel/tasks/TaskQueue.h"

namespace {

void BM_QueueDrainsThousandActionsInOneStep(benchmark::State& state) {
    eng::test::TestEngine engine;
    auto* queue = eng::SceneObject::Create("queue")->AddComponent<kernel::TaskQueue>();
    engine.RunFrames(1);  // the start hook starts the queue's routine
    int ran = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i) queue->Enqueue([&ran] { ++ran; }, "action");
        state.ResumeTiming();
        engine.GetEngine().StepFrame();
    }
    if (ran != 1000 * static_cast<int>(state.iterations()))
        state.SkipWithError("the queue did not drain in one step");
}
BENCHMARK(BM_QueueDrainsThousandActionsInOneStep)->Unit(benchmark::kMicrosecond);

eng::Routine Endless() {
    for (;;) co_yield eng::NextFrame{};
}

void BM_FrameWithThousandRoutineTasks(benchmark::State& state) {
    eng::test::TestEngine engine;
    auto* factory = eng::SceneObject::Create("factory")->AddComponent<kernel::TaskFactory>();
    std::vector<std::shared_ptr<kernel::RoutineTask<>>> tasks;
    for (int i = 0; i < 1000; ++i) {
        tasks.push_back(factory->FromEnumerableAction([] { return Endless(); }));
        tasks.back()->Start(kernel::kNoTimeout);
    }
    engine.RunFrames(1);
    for (auto _ : state) engine.GetEngine().StepFrame();
    for (const auto& task : tasks) {
        if (task->State() != kernel::TaskState::Started) state.SkipWithError("a task ended");
    }
}
BENCHMARK(BM_FrameWithThousandRoutineTasks)->Unit(benchmark::kMicrosecond);

}  // namespace
