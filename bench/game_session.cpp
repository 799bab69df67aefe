// Whole sessions of the game in virtual time, and the game's own logic in one frame of it.
// - The session: the content's scripts played in name order over a fresh data folder, as the
//   glimmerfall program plays them. "speedup" is the session's time as a player lives it (frames
//   at the fixed step) over the wall time it took; the goal is at least 500.
// - A frame at the map and a frame in a contest, each on the shipped game after its first run;
//   the game's own logic ("logic_us") is such a frame less an empty engine frame (as
//   BM_EmptyEngineFrame steps it), which should stay within 1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Game.h"
#include "e2e/support/SessionRun.h"
#include "engine/Engine.h"
#include "engine/InputScript.h"
#include "engine/SceneManager.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestEngine.h"
#include "kernel/app/GameApplication.h"
#include "kit/base/KitTypes.h"
#include "kit/main/QuibMainController.h"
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

// The shipped game after its first run, booted again and taken to the map through the title.
class GameAtTheMap {
public:
    GameAtTheMap() {
        app::RegisterAll(meta::Registry::Global());
        const auto scripts = e2e::SessionScripts();
        ok = !scripts.empty() && PlayScript(scripts.front(), folder / "data") >= 0;
        if (!ok) return;
        kernel::GameApplication::ResetStatics();
        engine.emplace(GLIMMER_CONTENT_DIR, folder / "data");
        app::StartGame();
        // The start button is pressed again every second until the title leads on (a press while
        // the loading bar fills does nothing).
        int frames = 0;
        ok = engine->RunUntil(
                 [&] {
                     if (InScene("Map")) return true;
                     if (++frames % 30 == 0)
                         (void)engine->TapObject("CoverPageCanvas/Buttons/StartButton");
                     return false;
                 },
                 1800) &&
             Settle("Map");
    }
    // Switches to the scene and runs until it has settled.
    bool Enter(kit::QuibSceneID id, const char* engineScene) {
        return kit::QuibMainController::EnterScene(id) && Settle(engineScene);
    }

    eng::test::ConsoleCapture quiet;
    eng::test::TempFolder folder{"glimmer-bench-frame"};
    std::optional<eng::test::TestEngine> engine;
    bool ok = false;

private:
    static bool InScene(const char* engineScene) {
        return eng::SceneManager::GetActiveScene()->Name() == engineScene &&
               kit::QuibMainController::TouchEnable();
    }
    // Runs until the engine scene is active with touch back on, and a second more.
    bool Settle(const char* engineScene) {
        const bool entered = engine->RunUntil([&] { return InScene(engineScene); }, 900);
        engine->RunFrames(30);
        return entered;
    }
};

// The mean wall time of an empty engine frame, in microseconds; timed before a game is built, as
// there is one engine at a time.
double EmptyFrameMicros() {
    eng::test::TestEngine engine;
    engine.RunFrames(1);
    constexpr int kFrames = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) engine.GetEngine().StepFrame();
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / kFrames;
}

// Steps the game's frames and reports its own logic per frame: the frame less an empty one.
void StepGameFrames(benchmark::State& state, GameAtTheMap& game, double emptyMicros) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) game.engine->GetEngine().StepFrame();
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    const double frames = static_cast<double>(state.iterations());
    state.counters["logic_us"] = spent.count() / frames - emptyMicros;
}

void BM_FrameAtTheMap(benchmark::State& state) {
    const double emptyMicros = EmptyFrameMicros();
    GameAtTheMap game;
    if (!game.ok) {
        state.SkipWithError("the map was not reached");
        return;
    }
    StepGameFrames(state, game, emptyMicros);
}
BENCHMARK(BM_FrameAtTheMap)->Unit(benchmark::kMicrosecond);

void BM_FrameInAContest(benchmark::State& state) {
    const double emptyMicros = EmptyFrameMicros();
    GameAtTheMap game;
    if (!game.ok || !game.Enter(kit::QuibSceneID::Contest, "Contest")) {
        state.SkipWithError("the contest was not reached");
        return;
    }
    StepGameFrames(state, game, emptyMicros);
}
BENCHMARK(BM_FrameInAContest)->Unit(benchmark::kMicrosecond);

void BM_EmptyEngineFrame(benchmark::State& state) {
    eng::test::TestEngine engine;
    engine.RunFrames(1);
    for (auto _ : state) engine.GetEngine().StepFrame();
}
BENCHMARK(BM_EmptyEngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
