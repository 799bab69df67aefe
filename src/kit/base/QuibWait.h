#pragma once
// Routines that wait for something and then run an action (which may be empty). Each call only
// builds the routine; the caller starts it on a behaviour of its choice, and stopping or
// destroying that behaviour drops the wait without the action.
#include <functional>

#include "engine/Routine.h"

namespace kit {

class QuibWait {
public:
    using Action = std::function<void()>;

    // Seconds of game time, as one wait: never over while the time scale is 0.
    static eng::Routine WaitForTime(float seconds, Action action);
    // Real time since start-up advancing by seconds, tested once per frame; 0 or less runs the
    // action at the first step.
    static eng::Routine WaitForRealTime(float seconds, Action action);
    // That many ends of frames; 0 or less runs the action at the first step.
    static eng::Routine WaitForFrame(int count, Action action);
    // Until the predicate returns false, tested at once and then at each end of frame.
    static eng::Routine WaitForFunc(std::function<bool()> predicate, Action action);
    // Another routine run to its end, or one engine wait.
    static eng::Routine WaitForYield(eng::Routine routine, Action action);
    static eng::Routine WaitForYield(eng::WaitValue instruction, Action action);
};

}  // namespace kit
