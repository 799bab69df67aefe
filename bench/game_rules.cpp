// The rules engine's save batch: ten unit changes in one batch, written once at its end, beside
// the same ten changes each written at once. Every write is a database update on disk, so the
// batch should be several times faster.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchWorld.h"
#include "engine/SceneObject.h"
#include "game/RegisterGame.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDStateModel.h"
#include "game/core/rules/GLDStatisticsUnit.h"

namespace {

constexpr int kChanges = 10;

// The rules controller over a copy of the shipped database.
class Rules {
public:
    Rules() {
        world_.Injection().Bind<game::GLDStateModel>().ToSingleton();
        control =
            eng::SceneObject::Create("Rules", world_.Root())->AddComponent<game::GLDControl>();
        if (!control->gldStateModel) std::abort();
    }

    // One unit change, saved as the unit saves it.
    void Change() const {
        control->StatisticsUnit().IncreaseCount(game::GLDStatisticsCountType::CompleteShow);
    }

    game::GLDControl* control = nullptr;

private:
    bench::ViewWorld world_{"glimmer-bench-rules", game::RegisterGame};
};

void BM_TenChangesEachWritten(benchmark::State& state) {
    Rules rules;
    for (auto _ : state) {
        for (int i = 0; i < kChanges; ++i) rules.Change();
    }
}
BENCHMARK(BM_TenChangesEachWritten)->Unit(benchmark::kMicrosecond);

void BM_TenChangesInOneBatch(benchmark::State& state) {
    Rules rules;
    for (auto _ : state) {
        rules.control->SaveMultiStateBegin();
        for (int i = 0; i < kChanges; ++i) rules.Change();
        rules.control->SaveMultiStateEnd();
    }
}
BENCHMARK(BM_TenChangesInOneBatch)->Unit(benchmark::kMicrosecond);

}  // namespace
