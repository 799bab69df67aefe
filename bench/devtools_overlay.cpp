// The developer overlay's cost on the frame path: one frame of the frame-rate counters (the text
// counter's tick and the window's sample sum; goal: no allocation, at most 50 ns), and one
// console line with the debug panel's log capture on beside off (goal: at most 5 µs added).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "devtools/display/FpsCounterTxt.h"
#include "devtools/display/QuibHudFPS.h"
#include "devtools/panel/DebugPanel.h"
#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counts the program's allocations, so the frame benchmark can show it makes none. Kept out of
// line, so that the compiler does not pair the malloc and free inside them with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

void BM_FrameRateCountersFrame(benchmark::State& state) {
    eng::test::TestEngine engine;
    engine.RunFrames(1);  // a frame time to measure
    eng::SceneObject* holder = eng::SceneObject::Create("Counters");
    holder->AddComponent<eng::Text>();
    auto* counter = holder->AddComponent<devtools::FpsCounterTxt>();
    counter->OnStarted();
    // Ticked by hand: the kit's switch is off, so a started window would remove itself.
    auto* hud = holder->AddComponent<devtools::QuibHudFPS>();
    hud->SetEnabled(false);
    const long before = allocations.load();
    for (auto _ : state) {
        counter->Tick();
        hud->Tick();
        benchmark::DoNotOptimize(hud->accum);
    }
    state.counters["allocations/frame"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameRateCountersFrame);

// A console line of typical length, with the panel's log view shown (capture on) or not.
void BM_ConsoleLine(benchmark::State& state) {
    const bool capture = state.range(0) != 0;
    eng::test::TestEngine engine;
    eng::Console::SetStderrEnabled(false);
    // Plain lines pass in every build, so that they reach the capture.
    const uint32_t filter = eng::Console::Filter();
    eng::Console::SetFilter(eng::Console::kAllKinds);
    eng::SceneObject* panelObject = eng::SceneObject::Create("DebugPanel");
    eng::SceneObject* details = eng::SceneObject::Create("DetailsView", panelObject);
    details->SetActive(false);
    auto* panel = panelObject->AddComponent<devtools::DebugPanel>();
    panel->detailsView = details;
    if (capture) panel->OnTestLogging();
    const std::string line =
        "ConnectionHandler: SERVER REQUEST: GetVersionRequest (GET) info: Url=http://127.0.0.1/";
    for (auto _ : state) eng::Console::Log(line);
    state.SetLabel(capture ? "capture on" : "capture off");
    eng::Console::SetFilter(filter);
    eng::Console::SetStderrEnabled(true);
}
BENCHMARK(BM_ConsoleLine)->Arg(0)->Arg(1);

}  // namespace
