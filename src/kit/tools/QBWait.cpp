/*
 * Turns a real-time deadline, fixed at construction, into a routine that yields frames until then.
 */
#include "kit/tools/QBWait.h"

#include "engine/Time.h"

namespace kit {

QBWait::QBWait(float seconds)
    : until_(static_cast<double>(eng::Time::RealTimeSinceStartup()) + seconds) {}

QBWait::operator eng::Routine() const { return Wait(until_); }

eng::Routine QBWait::Wait(double until) {
    // A deadline already reached ends the routine without yielding a frame.
    while (static_cast<double>(eng::Time::RealTimeSinceStartup()) < until) {
        co_yield eng::NextFrame{};
    }
}

}  // namespace kit
