/*
 * Filters log entries by kind, prints them to stderr and passes them to the subscribed listeners.
 * The functions share one state, built on first use. Write counts the dispatches in progress, and
 * Unsubscribe uses that count to decide whether a listener's slot can be erased now or only
 * emptied.
 */
#include "engine/Console.h"

#include <cstdio>
#include <utility>

namespace eng {

namespace {

struct ConsoleState {
    uint32_t filter = Console::DefaultFilter();
    // Or-ed with filter: a kind passes when either mask has its bit.
    uint32_t kept = 0;
    bool toStderr = true;
    int nextId = 1;
    // Depth of nested Write calls that are telling listeners; slots are erased only at 0.
    int dispatching = 0;
    std::vector<std::pair<Console::ListenerId, Console::Listener>> listeners;
};

// A local static, so logging while other files' statics are being built finds the state ready.
ConsoleState& State() {
    static ConsoleState state;
    return state;
}

}  // namespace

const char* LogKindName(LogKind kind) {
    switch (kind) {
        case LogKind::Log:
            return "Log";
        case LogKind::Warning:
            return "Warning";
        case LogKind::Error:
            return "Error";
        case LogKind::Exception:
            return "Exception";
    }
    return "Log";
}

uint32_t Console::DefaultFilter() {
#ifdef NDEBUG
    return kWarningsAndErrors;
#else
    return kAllKinds;
#endif
}

void Console::Write(LogKind kind, std::string_view message) {
    ConsoleState& s = State();
    // With warnings and errors kept the mask is 14 (binary 1110), so Log, whose bit is 1, is
    // dropped here.
    if (((s.filter | s.kept) & Bit(kind)) == 0) return;
    if (s.toStderr) {
        if (kind == LogKind::Log) {
            // A string_view need not end in a zero byte, so its length goes along as the
            // precision.
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        } else {
            std::fprintf(stderr, "[%s] %.*s\n", LogKindName(kind), static_cast<int>(message.size()),
                         message.data());
        }
    }
    if (s.listeners.empty()) return;
    // A listener may subscribe or unsubscribe while being told: tell the ones present now, and
    // let removals only blank their slot until the outermost dispatch ends.
    ++s.dispatching;
    const size_t count = s.listeners.size();
    for (size_t i = 0; i < count; ++i) {
        // An empty slot belongs to a listener removed during a dispatch; calling it would throw.
        if (s.listeners[i].second) s.listeners[i].second(kind, message);
    }
    // A listener that logs re-enters Write. An erase in the inner call would shift the indexes the
    // outer loop still uses.
    if (--s.dispatching == 0) {
        std::erase_if(s.listeners, [](const auto& entry) { return !entry.second; });
    }
}

uint32_t Console::Filter() { return State().filter; }
void Console::SetKeptKinds(uint32_t mask) { State().kept = mask; }
uint32_t Console::KeptKinds() { return State().kept; }
bool Console::Passes(LogKind kind) { return ((State().filter | State().kept) & Bit(kind)) != 0; }
void Console::SetFilter(uint32_t mask) { State().filter = mask; }

Console::ListenerId Console::Subscribe(Listener listener) {
    ConsoleState& s = State();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    // Ids count up from 1 and are not handed out again, so an old id matches no newer listener.
    return s.nextId++;
}

void Console::Unsubscribe(ListenerId id) {
    ConsoleState& s = State();
    for (auto& entry : s.listeners) {
        if (entry.first == id) entry.second = nullptr;
    }
    if (s.dispatching == 0) {
        std::erase_if(s.listeners, [](const auto& entry) { return !entry.second; });
    }
}

void Console::SetStderrEnabled(bool enabled) { State().toStderr = enabled; }
bool Console::StderrEnabled() { return State().toStderr; }

}  // namespace eng
