#include "engine/SteadyClock.h"

#include "engine/Time.h"

namespace eng {

SteadyClock::Duration SteadyClock::Now() {
    // The virtual wall clock is its epoch plus the virtual real time; the epoch falls away.
    if (Time::IsVirtual()) return WallClock::Now() - WallClock::VirtualEpoch();
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace eng
