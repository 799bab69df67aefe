/*
 * Answers the ticker from the injected network check and game clock, changing only the duration
 * type of the clock's reading.
 */
#include "online/network/TickerClock.h"

namespace online {

bool TickerClock::HasInternetConnection() { return networkCheck->HasInternetConnection(); }

TickerClock::TimePoint TickerClock::GetLocalTime() {
    return TimePoint{std::chrono::duration_cast<TimePoint::duration>(
        gameClock->GetLocalTime().time_since_epoch())};
}

}  // namespace online
