// Whole sessions of the game in virtual time: the content's scripts played in name order over a
// fresh data folder, as the glimmerfall program plays them. "speedup" is the session's time as a
// player lives it (frames at the fixed step) over the wall time it took; the goal is at least 500.
// A frame at the map and in a contest are measured in game_player_frames.cpp.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/Game.h"
#include "e2e/support/SessionRun.h"
#include "engine/InputScript.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestEngine.h"
#include "kernel/app/GameApplication.h"
#include "meta/Registry.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;

// Plays `script` over `data` as the program does; the frames it ran, or -1 when it failed.
int PlayScript(const std::filesystem::path& script, const std::filesystem::path& data) {
    eng::InputScript::Read read = eng::InputScript::Load(script);
    if (!read.script) return -1;
    kernel::GameApplication::ResetStatics();
    eng::test::TestEngine engine(GLIMMER_CONTENT_DIR, data);
    app::StartGame();
    const eng::InputScript::Replay replay = read.script->RunToEnd(engine.GetEngine());
    return replay.ok ? replay.frames : -1;
}

void BM_FullSession(benchmark::State& state) {
    app::RegisterAll(meta::Registry::Global());
    eng::test::ConsoleCapture quiet;
    double sessionSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<eng::test::TempFolder> folder;
        folder.emplace("glimmer-bench-session");
        state.ResumeTiming();
        for (const std::filesystem::path& script : e2e::SessionScripts()) {
            const int frames = PlayScript(script, *folder / "data");
            if (frames < 0) {
                state.SkipWithError(
                    ("the script " + script.filename().string() + " failed").c_str());
                return;
            }
            sessionSeconds += frames * kFrameSeconds;
        }
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
    state.counters["speedup"] = benchmark::Counter(sessionSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullSession)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
