// Boot to the opening scene: the start-up scene, the kernel's staged initialisation with the
// database's first-run copy into a fresh data folder, and the switch to "CoverPage". A module that
// reports the contexts ready stands in for the context root.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Game.h"
#include "engine/SceneManager.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "kernel/app/GameApplication.h"
#include "kernel/modules/Module.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace {

class ContextsReady : public kernel::Module {
public:
    void StartModule() override {
        kernel::GameApplication::Instance()->SetContextServicesInitDone(true);
    }

protected:
    eng::Routine ModuleInitializer() override { co_return; }
};

void BM_BootToOpeningScene(benchmark::State& state) {
    app::RegisterAll(meta::Registry::Global());
    meta::Registry::Global().Type<ContextsReady>("bench::ContextsReady").Base<kernel::Module>();
    eng::test::TestContent content;
    std::filesystem::copy(GLIMMER_CONTENT_DIR, content.Path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    content.Write(
        "Resources/Framework/Morvask_Application.tmpl.json",
        R"({"name": "Morvask_Application", "components": [{"type": "kernel::GameApplication"}],
                      "children": [
                        {"name": "GameDbInitializer", "components": [{"type": "data::GameDbInitializer", "fields": {"loadingStage": 0}}]},
                        {"name": "ContextsReady", "components": [{"type": "bench::ContextsReady", "fields": {"loadingStage": 1}}]}]})");
    eng::test::ConsoleCapture quiet;
    for (auto _ : state) {
        kernel::GameApplication::ResetStatics();
        eng::test::TestEngine engine(content.Path());
        app::StartGame();
        const bool entered = engine.RunUntil(
            [] { return eng::SceneManager::GetActiveScene()->Name() == "CoverPage"; }, 300);
        if (!entered) state.SkipWithError("the opening scene was not entered");
    }
}
BENCHMARK(BM_BootToOpeningScene)->Unit(benchmark::kMillisecond);

}  // namespace
