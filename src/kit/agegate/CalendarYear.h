#pragma once
// The current calendar year for the age gate: the game clock's when one is given, else the
// device's (UTC). The popup that turns an age into a birth year and the SDK that turns it back
// read the same clock, so the age arrives unchanged.
namespace kernel {
class IGameClock;
}

namespace kit {

[[nodiscard]] int CalendarYear(const kernel::IGameClock* clock);

}  // namespace kit
