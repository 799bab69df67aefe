#pragma once
// The engine's steady clock, for spans that must not follow the device's date: setting the date
// moves the wall clock, never this one. Real time in real-time mode; in virtual mode the virtual
// real time, so runs stay repeatable. Only differences of its readings mean anything.
#include <chrono>

namespace eng {

class SteadyClock {
public:
    using Duration = std::chrono::nanoseconds;
    static Duration Now();
};

}  // namespace eng
