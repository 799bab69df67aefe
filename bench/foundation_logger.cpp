// The logger's line path: a line that its threshold filters out, and a line that passes to a
// capturing provider (and to the engine console provider), by module index and by name.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Console.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/log/LoggerModules.h"
#include "foundation/text/Format.h"

namespace {

using foundation::CoreLogger;
using foundation::LoggerModules;

// Keeps the last line in a reused buffer, so the sink itself allocates nothing once warm.
class CapturingProvider : public CoreLogger::ILoggerProvider {
public:
    // All seven severities hand out the same kind of sink, so a line is counted whatever its
    // level.
    CoreLogger::Sink LogTrace() override { return Sink(); }
    CoreLogger::Sink LogInfo() override { return Sink(); }
    CoreLogger::Sink LogDebug() override { return Sink(); }
    CoreLogger::Sink LogNotice() override { return Sink(); }
    CoreLogger::Sink LogWarning() override { return Sink(); }
    CoreLogger::Sink LogError() override { return Sink(); }
    CoreLogger::Sink LogCritical() override { return Sink(); }
    // Tells the benchmarks after their loop whether any line got through the threshold.
    std::size_t lines = 0;

private:
    // The sink holds a bare this pointer, so the provider has to outlive every sink it gave out.
    CoreLogger::Sink Sink() {
        return [this](std::string_view module, std::string_view message) {
            // assign overwrites the previous line and keeps the buffer's capacity; appending here
            // as well would let the buffer grow with each line.
            last_.assign(module);
            last_.append(message);
            ++lines;
        };
    }
    std::string last_;
};

// Swaps the logger's provider for the length of a scope. The benchmarks declare it after their
// CapturingProvider, so it is destroyed first and the logger is back on the previous provider
// before the captured one dies. It owns neither of the two and leaves thresholds as they were set.
class ProviderScope {
public:
    explicit ProviderScope(CoreLogger::ILoggerProvider* provider)
        : previous_(CoreLogger::Provider()) {
        CoreLogger::SetProvider(provider);
    }
    ~ProviderScope() { CoreLogger::SetProvider(previous_); }

private:
    CoreLogger::ILoggerProvider* previous_;
};

void BM_FilteredLineByIndex(benchmark::State& state) {
    CapturingProvider capture;
    ProviderScope scope(&capture);
    CoreLogger::SetThreshold(LoggerModules::Tasks, CoreLogger::Severity::Error);
    for (auto _ : state) CoreLogger::LogWarning(LoggerModules::Tasks, "task finished in time");
    // Checked once after the loop so that the test adds nothing to the timed path; a single line
    // in the sink fails the run.
    if (capture.lines != 0) state.SkipWithError("a filtered line reached the sink");
}
BENCHMARK(BM_FilteredLineByIndex);

// Same line and threshold as the run by index, so the difference between the two is the cost of
// giving the module as a string.
void BM_FilteredLineByName(benchmark::State& state) {
    CapturingProvider capture;
    ProviderScope scope(&capture);
    CoreLogger::SetThreshold("Tasks", CoreLogger::Severity::Error);
    for (auto _ : state) CoreLogger::LogWarning("Tasks", "task finished in time");
    if (capture.lines != 0) state.SkipWithError("a filtered line reached the sink");
}
BENCHMARK(BM_FilteredLineByName);

// A filtered line whose text would need formatting: the lazy form must cost what a filtered
// constant line costs, and the eager form shows what it saves.
void BM_FilteredLazyFormattedLine(benchmark::State& state) {
    CapturingProvider capture;
    ProviderScope scope(&capture);
    CoreLogger::SetThreshold(LoggerModules::Tasks, CoreLogger::Severity::Error);
    const std::string task = "LoadScene";
    const int frames = 42;
    for (auto _ : state) {
        // Capturing by reference copies no string into the lambda, and both variables outlive the
        // loop. If the line did pass, the text would be "task LoadScene finished in 42 frames".
        CoreLogger::LogWarning(LoggerModules::Tasks, [&] {
            return foundation::Format("task {0} finished in {1} frames", task, frames);
        });
    }
    if (capture.lines != 0) state.SkipWithError("a filtered line reached the sink");
}
BENCHMARK(BM_FilteredLazyFormattedLine);

void BM_FilteredEagerFormattedLine(benchmark::State& state) {
    CapturingProvider capture;
    ProviderScope scope(&capture);
    CoreLogger::SetThreshold(LoggerModules::Tasks, CoreLogger::Severity::Error);
    const std::string task = "LoadScene";
    const int frames = 42;
    for (auto _ : state) {
        // The argument is evaluated before LogWarning is entered, so the full string is built on
        // every pass and then dropped by the filter.
        CoreLogger::LogWarning(LoggerModules::Tasks,
                               foundation::Format("task {0} finished in {1} frames", task, frames));
    }
    if (capture.lines != 0) state.SkipWithError("a filtered line reached the sink");
}
BENCHMARK(BM_FilteredEagerFormattedLine);

void BM_InfoLineWithTheSwitchOff(benchmark::State& state) {
    CapturingProvider capture;
    ProviderScope scope(&capture);
    for (auto _ : state) CoreLogger::LogInfo(LoggerModules::Tasks, "task finished in time");
}
BENCHMARK(BM_InfoLineWithTheSwitchOff);

void BM_PassingLineToCapture(benchmark::State& state) {
    CapturingProvider capture;
    ProviderScope scope(&capture);
    // The filtering benchmarks set this module's threshold to Error and do not undo it, so a
    // benchmark that needs its warnings to pass has to lower it itself.
    CoreLogger::SetThreshold(LoggerModules::Tasks, 0);
    for (auto _ : state) CoreLogger::LogWarning(LoggerModules::Tasks, "task finished in time");
    state.counters["lines"] = static_cast<double>(capture.lines);
}
BENCHMARK(BM_PassingLineToCapture);

// There is no ProviderScope here, so the lines go to the provider that is already installed.
// Stderr is switched off during the loop to keep terminal output out of the figure, and on again
// for whatever runs next.
void BM_PassingLineToEngineConsole(benchmark::State& state) {
    eng::Console::SetStderrEnabled(false);
    CoreLogger::SetThreshold(LoggerModules::Tasks, 0);
    for (auto _ : state) CoreLogger::LogWarning(LoggerModules::Tasks, "task finished in time");
    eng::Console::SetStderrEnabled(true);
}
BENCHMARK(BM_PassingLineToEngineConsole);

}  // namespace
