/*
 * Drives a routine with an explicit stack on which only the top routine advances. A nested routine
 * is pushed and run at once, and an ended one is popped so that its parent resumes within the same
 * Step. Once the stack is empty, Step keeps returning false.
 */
#include "kernel/tasks/RoutineStepper.h"

#include <variant>

#include "foundation/log/CoreLogger.h"
#include "foundation/log/LoggerModules.h"

namespace kernel {

RoutineStepper::RoutineStepper(eng::Routine routine) { stack_.push_back(std::move(routine)); }

bool RoutineStepper::Step() {
    while (!stack_.empty()) {
        if (!stack_.back().MoveNext()) {
            stack_.pop_back();
            continue;  // the routine that waited on the nested one goes on at once
        }
        if (eng::Routine* nested = std::get_if<eng::Routine>(&stack_.back().Current())) {
            // `nested` points into the top routine's current value, so it is moved out before
            // push_back can reallocate the stack.
            eng::Routine inner = std::move(*nested);
            stack_.push_back(std::move(inner));
            continue;
        }
        return true;
    }
    return false;
}

void RoutineStepper::LogGaveUp(const std::string& taskName) {
    foundation::CoreLogger::LogError(
        foundation::LoggerModules::Tasks,
        "task [" + taskName + "] cannot end without frames passing; Handle ends it with Timeout");
}

}  // namespace kernel
