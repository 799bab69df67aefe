// The rules engine's save batch: ten unit changes in one batch, written once at its end, beside
// the same ten changes each written at once. Every write is a database update on disk, so the
// batch should be several times faster.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "BenchWorld.h"
#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "game/RegisterGame.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDStateModel.h"
#include "game/core/rules/GLDStatisticsUnit.h"
#include "platform/ioc/Context.h"

namespace {

constexpr int kChanges = 10;

// The rules controller over a copy of the shipped database.
class Rules {
public:
    Rules() {
        bench::RegisterOnce(game::RegisterGame);
        eng::Console::SetStderrEnabled(false);
        engine_ = std::make_unique<eng::test::TestEngine>(GLIMMER_CONTENT_DIR);
        context_.emplace();
        ioc::InjectionBinder& in = context_->Injection();
        bench::BindViewServices(in, database_.db.get());
        in.Bind<game::GLDStateModel>().ToSingleton();
        eng::SceneObject* root = eng::SceneObject::Create("Game");
        root->AddComponent<bench::ContextHolder>()->context = &*context_;
        control = eng::SceneObject::Create("Rules", root)->AddComponent<game::GLDControl>();
        if (!control->gldStateModel) std::abort();
    }
    ~Rules() {
        engine_->Shutdown();
        context_.reset();
    }

    // One unit change, saved as the unit saves it.
    void Change() const {
        control->StatisticsUnit().IncreaseCount(game::GLDStatisticsCountType::CompleteShow);
    }

    game::GLDControl* control = nullptr;

private:
    bench::ShippedDatabase database_{"glimmer-bench-rules"};
    std::unique_ptr<eng::test::TestEngine> engine_;
    std::optional<ioc::Context> context_;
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
