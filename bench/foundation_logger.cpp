// The logger's line path: a line that its threshold filters out, and a line that passes to a
// capturing provider (and to the engine console provider), by module index and by name.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Console.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/log/LoggerModules.h"

namespace {

using foundation::CoreLogger;
using foundation::LoggerModules;

// Keeps the last line in a reused buffer, so the sink itself allocates nothing once warm.
class CapturingProvider : public CoreLogger::ILoggerProvider {
public:
    CoreLogger::Sink LogTrace() override { return Sink(); }
    CoreLogger::Sink LogInfo() override { return Sink(); }
    CoreLogger::Sink LogDebug() override { return Sink(); }
    CoreLogger::Sink LogNotice() override { return Sink(); }
    CoreLogger::Sink LogWarning() override { return Sink(); }
    CoreLogger::Sink LogError() override { return Sink(); }
    CoreLogger::Sink LogCritical() override { return Sink(); }
    std::size_t lines = 0;

private:
    CoreLogger::Sink Sink() {
        return [this](std::string_view module, std::string_view message) {
            last_.assign(module);
            last_.append(message);
            ++lines;
        };
    }
    std::string last_;
};

class ProviderScope {
public:
    explicit ProviderScope(CoreLogger::ILoggerProvider* provider) : previous_(CoreLogger::Provider()) {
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
    if (capture.lines != 0) state.SkipWithError("a filtered line reached the sink");
}
BENCHMARK(BM_FilteredLineByIndex);

void BM_FilteredLineByName(benchmark::State& state) {
    CapturingProvider capture;
    ProviderScope scope(&capture);
    CoreLogger::SetThreshold("Tasks", CoreLogger::Severity::Error);
    for (auto _ : state) CoreLogger::LogWarning("Tasks", "task finished in time");
    if (capture.lines != 0) state.SkipWithError("a filtered line reached the sink");
}
BENCHMARK(BM_FilteredLineByName);

void BM_InfoLineWithTheSwitchOff(benchmark::State& state) {
    CapturingProvider capture;
    ProviderScope scope(&capture);
    for (auto _ : state) CoreLogger::LogInfo(LoggerModules::Tasks, "task finished in time");
}
BENCHMARK(BM_InfoLineWithTheSwitchOff);

void BM_PassingLineToCapture(benchmark::State& state) {
    CapturingProvider capture;
    ProviderScope scope(&capture);
    CoreLogger::SetThreshold(LoggerModules::Tasks, 0);
    for (auto _ : state) CoreLogger::LogWarning(LoggerModules::Tasks, "task finished in time");
    state.counters["lines"] = static_cast<double>(capture.lines);
}
BENCHMARK(BM_PassingLineToCapture);

void BM_PassingLineToEngineConsole(benchmark::State& state) {
    eng::Console::SetStderrEnabled(false);
    CoreLogger::SetThreshold(LoggerModules::Tasks, 0);
    for (auto _ : state) CoreLogger::LogWarning(LoggerModules::Tasks, "task finished in time");
    eng::Console::SetStderrEnabled(true);
}
BENCHMARK(BM_PassingLineToEngineConsole);

}  // namespace
