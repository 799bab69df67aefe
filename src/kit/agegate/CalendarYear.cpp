/*
 * Floors the time point to whole days, because year_month_day converts only from a day-precision
 * point, and reads the year off that date.
 */
#include "kit/agegate/CalendarYear.h"

#include <chrono>

#include "engine/Time.h"
#include "kernel/interfaces/IGameClock.h"

namespace kit {

int CalendarYear(const kernel::IGameClock* clock) {
    using namespace std::chrono;
    if (clock) {
        const year_month_day date{floor<days>(clock->GetLocalTime())};
        return static_cast<int>(date.year());
    }
    const year_month_day date{floor<days>(eng::WallClock::Now())};
    return static_cast<int>(date.year());
}

}  // namespace kit
