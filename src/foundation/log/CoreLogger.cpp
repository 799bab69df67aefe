/*
 * Keeps the module table, the name map and the sinks in one State, built on first use with the
 * engine provider already installed. A line that passes the filter goes to a name sink directly,
 * or by index through IndexToName, which looks up the module's name and calls the same sink.
 * Registration appends to the table and the map, so indices already given keep their meaning.
 * Threshold setters write to that table, so a change counts from the next line.
 */
#include "foundation/log/CoreLogger.h"

#include <string>

#include "foundation/log/Debugger.h"
#include "foundation/log/EngineLoggerProvider.h"

namespace foundation {

namespace {

constexpr std::string_view kLoggerModule = "Logger";

EngineLoggerProvider& EngineProvider() {
    static EngineLoggerProvider provider;
    return provider;
}

}  // namespace

// Install gets *this because S() is still constructing its static here; calling S() again would
// re-enter that initialisation, which is undefined.
CoreLogger::State::State() : byName(&modules[0]) {
    modules[0].Name = DefaultModuleName;
    byName.SetItem(DefaultModuleName, &modules[0]);
    Install(*this, &EngineProvider());
}

CoreLogger::State& CoreLogger::S() {
    static State state;
    return state;
}

// Picks the sink at call time, so these functions serve whichever provider is installed. The index
// is not checked here: ByIndex and ByIndexLazy pass it through Slot first.
template <int L>
void CoreLogger::IndexToName(int module, std::string_view message) {
    State& state = S();
    state.nameSinks[L](state.modules[module].Name, message);
}

// Both lists must follow the order of Level, which indexes them.
void CoreLogger::Install(State& state, ILoggerProvider* provider) {
    state.provider = provider;
    state.nameSinks = {provider->LogTrace(),   provider->LogInfo(),    provider->LogDebug(),
                       provider->LogNotice(),  provider->LogWarning(), provider->LogError(),
                       provider->LogCritical()};
    state.indexSinks = {&IndexToName<kTrace>,   &IndexToName<kInfo>,    &IndexToName<kDebug>,
                        &IndexToName<kNotice>,  &IndexToName<kWarning>, &IndexToName<kError>,
                        &IndexToName<kCritical>};
}

// The match is case-sensitive: "warning" gives 100, not 500.
int CoreLogger::Severity::ParseSeverity(std::string_view text) {
    static constexpr std::pair<std::string_view, int> kNames[] = {
        {"Trace", Trace},     {"Info", Info},   {"Debug", Debug},       {"Notice", Notice},
        {"Warning", Warning}, {"Error", Error}, {"Critical", Critical},
    };
    for (const auto& [name, value] : kNames) {
        if (name == text) return value;
    }
    return Trace;
}

// The threshold is compared with the routed level, not with the number passed: 700 becomes an
// Error line and counts as 600, 450 becomes a Debug line and counts as 300.
void CoreLogger::Log(int severity, std::string_view module, std::string_view message) {
    ByName(RouteLevel(severity), module, message);
}

void CoreLogger::Log(int severity, int module, std::string_view message) {
    ByIndex(RouteLevel(severity), module, message);
}

void CoreLogger::Log(std::string_view module, const std::exception& exception) {
    LogError(module, exception.what());
}

int CoreLogger::RegisterModule(std::string_view name) {
    State& state = S();
    for (int i = 0; i < state.count; ++i) {
        if (state.modules[i].Name == name) return i;
    }
    // Slot 0 is taken from the start, so 99 further names fit.
    if (state.count >= MaxModules) {
        LogWarning(kLoggerModule, "unable to register module " + std::string(name) +
                                      " - too many modules already!");
        return 0;
    }
    const int index = state.count;
    LogDebug(kLoggerModule, [&] {
        return "module " + std::string(name) + " registered as " + std::to_string(index);
    });
    Module& module = state.modules[index];
    module.Name = std::string(name);
    module.Threshold = state.modules[0].Threshold;
    state.byName.SetItem(module.Name, &module);
    // Raised last, so the slot has its name and threshold before Modules() or Slot() can reach it.
    state.count = index + 1;
    return index;
}

int CoreLogger::RegisterModule(std::string_view name, int defaultThreshold) {
    const int before = S().count;
    const int index = RegisterModule(name);
    // The index alone cannot tell a new module from a known or refused one; the grown count can.
    if (S().count > before) S().modules[index].Threshold = defaultThreshold;
    return index;
}

void CoreLogger::SetThreshold(int index, int threshold) {
    State& state = S();
    state.modules[Slot(state, index)].Threshold = threshold;
}

void CoreLogger::SetThreshold(std::string_view name, int threshold) {
    const int index = RegisterModule(name);
    // At the limit the name was refused and index 0 came back: that must not retune the default.
    if (index == 0 && name != DefaultModuleName) return;
    SetThreshold(index, threshold);
}

void CoreLogger::SetThreshold(int threshold) { S().modules[0].Threshold = threshold; }

int CoreLogger::GetThreshold(int index) {
    const State& state = S();
    return state.modules[Slot(state, index)].Threshold;
}

int CoreLogger::GetThreshold(std::string_view name) { return S().byName.Item(name)->Threshold; }

CoreLogger::ModuleNames CoreLogger::Modules() {
    S();
    return ModuleNames();
}

int CoreLogger::ModuleCount() { return S().count; }

CoreLogger::ILoggerProvider* CoreLogger::Provider() { return S().provider; }

void CoreLogger::SetProvider(ILoggerProvider* provider) {
    Debugger::Assert(provider != nullptr, "the logger needs a provider");
    State& state = S();
    if (provider == state.provider) return;
    Install(state, provider);
}

}  // namespace foundation
