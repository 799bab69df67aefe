#pragma once
// The one logger of the program. Every line goes to a named module and has a severity; a module
// has a threshold, and a line passes when the threshold is at most its severity. Info and Debug
// lines also need the switch Enabled (off at start), Trace lines always pass. A passing line goes
// to the current provider's sink for its severity; the provider decides where text ends up (the
// engine console by default, see EngineLoggerProvider).
//
// Up to MaxModules modules; slot 0 is "Default". Framework code registers its modules once and
// logs by index, which reads the threshold straight from the table. The line path allocates
// nothing: sinks are fetched once, when a provider is installed. Main thread only.
#include <array>
#include <concepts>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/LineText.h"
#include "foundation/DefaultingDictionary.h"

namespace foundation {

namespace test {
class LoggerSandbox;
}

using eng::LineText;
using eng::TextMaker;

class CoreLogger {
public:
    struct Severity {
        static constexpr int Trace = 100;
        static constexpr int Info = 200;
        static constexpr int Debug = 300;
        static constexpr int Notice = 400;
        static constexpr int Warning = 500;
        static constexpr int Error = 600;
        static constexpr int Critical = 700;
        // The value of the severity named exactly `text`; anything else is Trace.
        static int ParseSeverity(std::string_view text);
    };

    struct Module {
        std::string Name;
        int Threshold = 0;
    };

    // Where a line goes: (module name, message).
    using Sink = std::function<void(std::string_view module, std::string_view message)>;

    // A destination for log lines: one sink per severity. The logger reads each accessor once,
    // when the provider is installed, and keeps what it got.
    class ILoggerProvider {
    public:
        virtual ~ILoggerProvider() = default;
        virtual Sink LogTrace() = 0;
        virtual Sink LogInfo() = 0;
        virtual Sink LogDebug() = 0;
        virtual Sink LogNotice() = 0;
        virtual Sink LogWarning() = 0;
        virtual Sink LogError() = 0;
        virtual Sink LogCritical() = 0;
    };

    static constexpr int MaxModules = 100;
    static constexpr const char* DefaultModuleName = "Default";

    // --- writing lines: by module name, by module index, or for the default module. The text is
    // a string, or a maker of it that runs only when the line passes, so a filtered line costs no
    // formatting: LogDebug(module, [&] { return Format("...", value); }).
    template <LineText T>
    static void LogTrace(std::string_view module, T&& text) {
        ToName(kTrace, module, text);
    }
    template <LineText T>
    static void LogTrace(int module, T&& text) {
        ToIndex(kTrace, module, text);
    }
    template <LineText T>
    static void LogTrace(T&& text) {
        ToIndex(kTrace, 0, text);
    }
    template <LineText T>
    static void LogInfo(std::string_view module, T&& text) {
        ToName(kInfo, module, text);
    }
    template <LineText T>
    static void LogInfo(int module, T&& text) {
        ToIndex(kInfo, module, text);
    }
    template <LineText T>
    static void LogInfo(T&& text) {
        ToIndex(kInfo, 0, text);
    }
    template <LineText T>
    static void LogDebug(std::string_view module, T&& text) {
        ToName(kDebug, module, text);
    }
    template <LineText T>
    static void LogDebug(int module, T&& text) {
        ToIndex(kDebug, module, text);
    }
    template <LineText T>
    static void LogDebug(T&& text) {
        ToIndex(kDebug, 0, text);
    }
    template <LineText T>
    static void LogNotice(std::string_view module, T&& text) {
        ToName(kNotice, module, text);
    }
    template <LineText T>
    static void LogNotice(int module, T&& text) {
        ToIndex(kNotice, module, text);
    }
    template <LineText T>
    static void LogNotice(T&& text) {
        ToIndex(kNotice, 0, text);
    }
    template <LineText T>
    static void LogWarning(std::string_view module, T&& text) {
        ToName(kWarning, module, text);
    }
    template <LineText T>
    static void LogWarning(int module, T&& text) {
        ToIndex(kWarning, module, text);
    }
    template <LineText T>
    static void LogWarning(T&& text) {
        ToIndex(kWarning, 0, text);
    }
    template <LineText T>
    static void LogError(std::string_view module, T&& text) {
        ToName(kError, module, text);
    }
    template <LineText T>
    static void LogError(int module, T&& text) {
        ToIndex(kError, module, text);
    }
    template <LineText T>
    static void LogError(T&& text) {
        ToIndex(kError, 0, text);
    }
    template <LineText T>
    static void LogCritical(std::string_view module, T&& text) {
        ToName(kCritical, module, text);
    }
    template <LineText T>
    static void LogCritical(int module, T&& text) {
        ToIndex(kCritical, module, text);
    }
    template <LineText T>
    static void LogCritical(T&& text) {
        ToIndex(kCritical, 0, text);
    }

    // Coarse routing by value: 600 and up is an Error line, 500 to 599 a Warning line, anything
    // below 500 a Debug line (so it needs Enabled).
    static void Log(int severity, std::string_view module, std::string_view message);
    static void Log(int severity, int module, std::string_view message);
    // The exception's message as an Error line of the module.
    static void Log(std::string_view module, const std::exception& exception);

    // --- the switch for Info and Debug lines
    static bool Enabled() { return enabled_; }
    static void SetEnabled(bool enabled) { enabled_ = enabled; }

    // --- modules and thresholds
    // The module's index; a new name gets the next slot and the default module's threshold. At
    // the limit a new name is refused with a warning and 0 is returned.
    static int RegisterModule(std::string_view name);
    // As above; the threshold is set only when this call added the module.
    static int RegisterModule(std::string_view name, int defaultThreshold);
    static void SetThreshold(int index, int threshold);
    // Registers the name first when it is new; a name refused at the limit changes nothing.
    static void SetThreshold(std::string_view name, int threshold);
    // The default module's threshold; modules registered later start from it.
    static void SetThreshold(int threshold);
    static int GetThreshold(int index);
    static int GetThreshold(std::string_view name);

    // The names of the registered modules in index order, "Default" first. The count is read at
    // each step, so a module registered during the walk is included.
    class ModuleNames;
    static ModuleNames Modules();
    static int ModuleCount();

    // --- provider
    // Not owned: whoever set it keeps it alive.
    static ILoggerProvider* Provider();
    // Installs the provider and reads its sinks; the current provider again changes nothing.
    static void SetProvider(ILoggerProvider* provider);

private:
    friend class test::LoggerSandbox;
    enum Level { kTrace, kInfo, kDebug, kNotice, kWarning, kError, kCritical, kLevels };
    using IndexSink = void (*)(int module, std::string_view message);

    struct State {
        State();
        State(const State&) = delete;  // the name map points into the table
        std::array<Module, MaxModules> modules;
        int count = 1;
        DefaultingDictionary<std::string, Module*> byName;
        ILoggerProvider* provider = nullptr;
        std::array<Sink, kLevels> nameSinks;
        std::array<IndexSink, kLevels> indexSinks{};
    };
    static State& S();
    static void Install(State& state, ILoggerProvider* provider);
    template <int L>
    static void IndexToName(int module, std::string_view message);

    static constexpr int kLevelSeverity[kLevels] = {100, 200, 300, 400, 500, 600, 700};
    static bool Passes(int level, int threshold) {
        if (level == kTrace) return true;
        if ((level == kInfo || level == kDebug) && !enabled_) return false;
        return threshold <= kLevelSeverity[level];
    }
    // Indexes the caller never got from RegisterModule act on the default module.
    static int Slot(const State& state, int index) {
        return index >= 0 && index < state.count ? index : 0;
    }
    static void ByName(int level, std::string_view module, std::string_view message) {
        State& state = S();
        if (!Passes(level, state.byName.Item(module)->Threshold)) return;
        state.nameSinks[level](module, message);
    }
    static void ByIndex(int level, int module, std::string_view message) {
        State& state = S();
        const int slot = Slot(state, module);
        if (!Passes(level, state.modules[slot].Threshold)) return;
        state.indexSinks[level](slot, message);
    }
    template <class F>
    static void ByNameLazy(int level, std::string_view module, F& makeText) {
        State& state = S();
        if (!Passes(level, state.byName.Item(module)->Threshold)) return;
        const std::string text = makeText();
        state.nameSinks[level](module, text);
    }
    template <class F>
    static void ByIndexLazy(int level, int module, F& makeText) {
        State& state = S();
        const int slot = Slot(state, module);
        if (!Passes(level, state.modules[slot].Threshold)) return;
        const std::string text = makeText();
        state.indexSinks[level](slot, text);
    }
    template <class T>
    static void ToName(int level, std::string_view module, T& text) {
        if constexpr (TextMaker<T>) {
            ByNameLazy(level, module, text);
        } else {
            ByName(level, module, text);
        }
    }
    template <class T>
    static void ToIndex(int level, int module, T& text) {
        if constexpr (TextMaker<T>) {
            ByIndexLazy(level, module, text);
        } else {
            ByIndex(level, module, text);
        }
    }
    static int RouteLevel(int severity) {
        return severity >= Severity::Error    ? kError
               : severity < Severity::Warning ? kDebug
                                              : kWarning;
    }

    static inline bool enabled_ = false;
};

class CoreLogger::ModuleNames {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;
        explicit iterator(int at) : at_(at) {}
        reference operator*() const { return S().modules[at_].Name; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        void operator++(int) { ++at_; }
        // Compared with end(), it ends once it has passed the live count.
        friend bool operator==(const iterator& a, const iterator& b) {
            return a.Done() == b.Done() && (a.Done() || a.at_ == b.at_);
        }

    private:
        bool Done() const { return at_ < 0 || at_ >= S().count; }
        int at_;
    };
    iterator begin() const { return iterator(0); }
    iterator end() const { return iterator(-1); }
};

}  // namespace foundation
