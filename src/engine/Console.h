#pragma once
// The engine console: every log entry of the program ends here. Entries have a kind; a filter
// decides which kinds are kept, subscribers are told of every kept entry, and stderr shows them
// unless the program switched that off (tests capture instead).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LineText.h"

namespace eng {

enum class LogKind : uint8_t { Log = 0, Warning = 1, Error = 2, Exception = 3 };

constexpr uint32_t LogKindBit(LogKind kind) { return 1u << static_cast<uint32_t>(kind); }

const char* LogKindName(LogKind kind);

class Console {
public:
    using Listener = std::function<void(LogKind, std::string_view)>;
    using ListenerId = int;

    // The text is a string, or a maker of it that runs only when the kind passes the filter:
    // Console::LogWarning([&] { return "slow frame: " + std::to_string(ms); }).
    template <LineText T>
    static void Log(T&& text) {
        Write(LogKind::Log, text);
    }
    template <LineText T>
    static void LogWarning(T&& text) {
        Write(LogKind::Warning, text);
    }
    template <LineText T>
    static void LogError(T&& text) {
        Write(LogKind::Error, text);
    }
    template <LineText T>
    static void LogException(T&& text) {
        Write(LogKind::Exception, text);
    }
    static void Write(LogKind kind, std::string_view message);
    template <TextMaker F>
    static void Write(LogKind kind, F& makeText) {
        if (Passes(kind)) Write(kind, std::string_view(std::string(makeText())));
    }

    // Bit mask over LogKind; an entry whose bit is clear is dropped before anyone sees it.
    static uint32_t Filter();
    static void SetFilter(uint32_t mask);
    static constexpr uint32_t Bit(LogKind kind) { return LogKindBit(kind); }
    static constexpr uint32_t kAllKinds = 0xF;
    static constexpr uint32_t kWarningsAndErrors =
        LogKindBit(LogKind::Warning) | LogKindBit(LogKind::Error) | LogKindBit(LogKind::Exception);
    // All kinds in debug builds, warnings and errors otherwise.
    static uint32_t DefaultFilter();
    // Kinds that pass whatever filter the program sets later (the program's --verbose).
    static void SetKeptKinds(uint32_t mask);
    static uint32_t KeptKinds();
    static bool Passes(LogKind kind);

    static ListenerId Subscribe(Listener listener);
    static void Unsubscribe(ListenerId id);

    static void SetStderrEnabled(bool enabled);
    static bool StderrEnabled();
};

}  // namespace eng
