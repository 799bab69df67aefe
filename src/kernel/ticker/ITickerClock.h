#pragma once
// The game clock the ticker measures on while the device is online (the server's clock, which the
// online layer provides); without one, or offline, timers measure on the device's clock.
#include <chrono>

namespace kernel {

class ITickerClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~ITickerClock() = default;
    [[nodiscard]] virtual bool HasInternetConnection() = 0;
    // Whole seconds.
    [[nodiscard]] virtual TimePoint GetLocalTime() = 0;
};

}  // namespace kernel
