/*
 * Joins stamp, level, module and message in one buffer and hands the finished line to the console
 * in a single call. Each accessor returns its own instantiation of Write, a plain function with
 * the console kind and level word fixed as template arguments; all of them end in WriteLine.
 */
#include "foundation/log/EngineLoggerProvider.h"

#include <array>
#include <cstring>
#include <string>

#include "engine/Console.h"
#include "foundation/log/FrameStamp.h"

namespace foundation {

namespace {

constexpr std::string_view kGap = "                  ";  // 18 blanks between level and module

// Formats on the stack when the line fits, so an ordinary line costs no allocation.
void WriteLine(eng::LogKind kind, std::string_view level, std::string_view module,
               std::string_view message) {
    // Named, because parts keeps a view of its buffer; a temporary stamp would be gone before the
    // copying starts.
    const FrameStamp stamp;
    const std::string_view parts[] = {stamp.Text(), ":", level, ":", kGap, module, ":", message};
    std::size_t length = 0;
    for (std::string_view part : parts) length += part.size();

    std::array<char, 512> local;
    std::string heap;
    char* out = local.data();
    // Exactly 512 characters still fit, as no terminator is stored; 513 go to the heap string.
    if (length > local.size()) {
        heap.resize(length);
        out = heap.data();
    }
    char* at = out;
    for (std::string_view part : parts) {
        // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
        if (!part.empty()) std::memcpy(at, part.data(), part.size());
        at += part.size();
    }
    eng::Console::Write(kind, std::string_view(out, length));
}

// Level is a reference because a string_view cannot be a template argument by value; it has to
// name a constant with static storage.
template <eng::LogKind Kind, const std::string_view& Level>
void Write(std::string_view module, std::string_view message) {
    WriteLine(Kind, Level, module, message);
}

constexpr std::string_view kTrace = "Trace";
constexpr std::string_view kInfo = "Info";
constexpr std::string_view kDebug = "Debug";
constexpr std::string_view kNotice = "Notice";
constexpr std::string_view kWarning = "Warning";
constexpr std::string_view kError = "Error";
constexpr std::string_view kCritical = "Critical";

}  // namespace

CoreLogger::Sink EngineLoggerProvider::LogTrace() { return &Write<eng::LogKind::Log, kTrace>; }
CoreLogger::Sink EngineLoggerProvider::LogInfo() { return &Write<eng::LogKind::Log, kInfo>; }
CoreLogger::Sink EngineLoggerProvider::LogDebug() { return &Write<eng::LogKind::Log, kDebug>; }
CoreLogger::Sink EngineLoggerProvider::LogNotice() { return &Write<eng::LogKind::Log, kNotice>; }
CoreLogger::Sink EngineLoggerProvider::LogWarning() {
    return &Write<eng::LogKind::Warning, kWarning>;
}
CoreLogger::Sink EngineLoggerProvider::LogError() { return &Write<eng::LogKind::Error, kError>; }
CoreLogger::Sink EngineLoggerProvider::LogCritical() {
    return &Write<eng::LogKind::Error, kCritical>;
}

}  // namespace foundation
