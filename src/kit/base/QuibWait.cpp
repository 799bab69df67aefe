/*
 * Coroutines that suspend on engine waits and pass the action to Run once the wait is over.
 * Parameters are taken by value so that they live in the coroutine's own frame across the
 * suspensions.
 */
#include "kit/base/QuibWait.h"

#include <utility>

#include "engine/Time.h"

namespace kit {

namespace {
void Run(const QuibWait::Action& action) {
    if (action) action();
}
}  // namespace

eng::Routine QuibWait::WaitForTime(float seconds, Action action) {
    co_yield eng::Seconds{seconds};
    Run(action);
}

eng::Routine QuibWait::WaitForRealTime(float seconds, Action action) {
    // Read when the routine first runs, so time between building and starting it does not count.
    const float start = eng::Time::RealTimeSinceStartup();
    while (eng::Time::RealTimeSinceStartup() - start < seconds) co_yield eng::NextFrame{};
    Run(action);
}

eng::Routine QuibWait::WaitForFrame(int count, Action action) {
    while (count-- > 0) co_yield eng::EndOfFrame{};
    Run(action);
}

// The predicate means "keep waiting"; an empty one ends the wait at once.
eng::Routine QuibWait::WaitForFunc(std::function<bool()> predicate, Action action) {
    while (predicate && predicate()) co_yield eng::EndOfFrame{};
    Run(action);
}

eng::Routine QuibWait::WaitForYield(eng::Routine routine, Action action) {
    co_yield std::move(routine);
    Run(action);
}

eng::Routine QuibWait::WaitForYield(eng::WaitValue instruction, Action action) {
    co_yield std::move(instruction);
    Run(action);
}

}  // namespace kit
