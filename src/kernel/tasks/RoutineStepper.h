#pragma once
// Steps a routine outside the engine's host: a nested routine that a step hands over runs in its
// place until it ends; every other wait is left to the caller, which ignores it. Used where one
// routine drives others (parallel groups) and where work runs synchronously (Handle). Exceptions
// from a step pass through.
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace kernel {

class RoutineStepper {
public:
    explicit RoutineStepper(eng::Routine routine);

    // Runs one step, with any nested routines it starts; false once the routine has ended.
    bool Step();

    // Handle() runs work back to back on the caller's stack. Work that needs frames to end (a
    // condition, an engine operation, a frame wait) would spin there for ever, so back-to-back
    // runs stop after this many steps and end with Timeout.
    static constexpr int kMaxSyncSteps = 100000;
    enum class SyncEnd { Ended, Stopped, GaveUp };
    // Steps back to back, ignoring waits, until the routine ends, `keepGoing` (tested after each
    // step that did not end it) says stop, or kMaxSyncSteps ran out. Giving up is logged as an
    // error of the Tasks module naming `taskName`.
    template <class F>
    SyncEnd RunBackToBack(F&& keepGoing, const std::string& taskName) {
        for (int steps = 1;; ++steps) {
            if (!Step()) return SyncEnd::Ended;
            if (!keepGoing()) return SyncEnd::Stopped;
            if (steps >= kMaxSyncSteps) {
                LogGaveUp(taskName);
                return SyncEnd::GaveUp;
            }
        }
    }
    SyncEnd RunBackToBack(const std::string& taskName) {
        return RunBackToBack([] { return true; }, taskName);
    }
    // The error line for a task that cannot end without frames passing.
    static void LogGaveUp(const std::string& taskName);

private:
    std::vector<eng::Routine> stack_;  // the routine first, nested routines above it
};

}  // namespace kernel
