#pragma once
// The game's "now" on the server's scale, for the services that must not trust the device clock
// (rewards, energy, live events, timers). The online services provide it; the value is a local
// wall-clock date and time without a zone, in whole seconds.
#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>

namespace kernel {

// 100 ns ticks: the resolution of the server's time texts.
using ClockTicks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
using LocalDateTime = std::chrono::local_time<ClockTicks>;

class IGameClock {
public:
    virtual ~IGameClock() = default;
    [[nodiscard]] virtual LocalDateTime GetLocalTime() const = 0;
    // A server time text as local time, cut to whole seconds; nothing when it is no time.
    [[nodiscard]] virtual std::optional<LocalDateTime> ParseTime(const std::string& text) const = 0;
    // The server text of a local time.
    [[nodiscard]] virtual std::string ToServerString(LocalDateTime localTime) const = 0;
    // The same calendar date at the hour a game day starts.
    [[nodiscard]] virtual LocalDateTime GetDateStart(LocalDateTime value) const = 0;
    // Asks the server for its time again (a clock that cannot ask does nothing).
    virtual void Refresh() {}
};

}  // namespace kernel
