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
    // The ISO 8601 UTC text of a local time as it is, for records that keep a moment and read it
    // back with ParseTime (a clock that counts nothing beyond its base gives ToServerString).
    [[nodiscard]] virtual std::string ToTimeText(LocalDateTime localTime) const {
        return ToServerString(localTime);
    }
    // The clock's base time saved when the application last went to the background; the zero
    // date (0001-01-01 00:00:00) when none was saved or the clock saves none.
    [[nodiscard]] virtual LocalDateTime PersistedServerTime() const { return ZeroDate(); }

    static constexpr LocalDateTime ZeroDate() {
        return LocalDateTime{
            std::chrono::local_days{std::chrono::year{1} / 1 / 1}.time_since_epoch()};
    }
};

}  // namespace kernel
