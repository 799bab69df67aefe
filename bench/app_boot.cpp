// Boot to the opening scene from build index 0: the expansion-file check, the kernel's staged
// initialisation with the database's first-run copy into a fresh data folder, and the switch to
// "CoverPage". The first case has a module that reports the contexts ready in place of the context
// root; the second boots the shipped kernel through the kit's main controller and the game's start
// module (scene table, character, rules engine). The third runs the glimmerfall program as a
// process of its own, from its start to the frame at which the title has started and back out:
// the goal for that is within 150 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "kernel/app/GameApplication.h"
#include "kernel/modules/Module.h"
#include "kit/main/QuibMainController.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "support/ProgramProcess.h"

namespace {

// The start module has started the title scene.
bool TitleStarted() {
    kit::QuibMainController* controller = kit::QuibMainController::Instance();
    return eng::SceneManager::GetActiveScene()->Name() == "CoverPage" && controller &&
           controller->StartModule && controller->StartModule->CurrSceneModule();
}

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

void BM_BootThroughTheStartModule(benchmark::State& state) {
    app::RegisterAll(meta::Registry::Global());
    eng::test::ConsoleCapture quiet;
    for (auto _ : state) {
        kernel::GameApplication::ResetStatics();
        eng::test::TestEngine engine(GLIMMER_CONTENT_DIR);
        app::StartGame();
        const bool started = engine.RunUntil(TitleStarted, 600);
        if (!started) state.SkipWithError("the start module did not start the title");
    }
}
BENCHMARK(BM_BootThroughTheStartModule)->Unit(benchmark::kMillisecond);

void BM_ProcessStartToTheTitle(benchmark::State& state) {
    // The frames a start takes to the title, counted once in this process (virtual time makes
    // every start the same).
    app::RegisterAll(meta::Registry::Global());
    int frames = 0;
    {
        eng::test::ConsoleCapture quiet;
        kernel::GameApplication::ResetStatics();
        eng::test::TestEngine engine(GLIMMER_CONTENT_DIR);
        app::StartGame();
        if (!engine.RunUntil(TitleStarted, 600)) {
            state.SkipWithError("the start module did not start the title");
            return;
        }
        frames = eng::Time::FrameCount();
    }
    std::optional<eng::test::TempFolder> data;
    for (auto _ : state) {
        state.PauseTiming();
        data.reset();
        data.emplace("glimmer-bench-process");
        const std::vector<std::string> args{"--content", GLIMMER_CONTENT_DIR,
                                            "--data",    data->Path().string(),
                                            "--frames",  std::to_string(frames)};
        state.ResumeTiming();
        if (testsupport::RunProgramProcess(args) != 0) {
            state.SkipWithError("the program did not run");
            return;
        }
    }
}
BENCHMARK(BM_ProcessStartToTheTitle)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
