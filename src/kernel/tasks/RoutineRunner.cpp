#include "kernel/tasks/RoutineRunner.h"

#include "foundation/log/Debugger.h"

namespace kernel {

void RoutineRunner::PostConstruct() {
    foundation::Debugger::Assert(contextView != nullptr, "RoutineRunner has no context view");
    mb = contextView->AddComponent<RoutineRunnerBehaviour>();
}

RoutineRunnerBehaviour& RoutineRunner::Host() const {
    foundation::Debugger::Assert(static_cast<bool>(mb), "RoutineRunner has no live host behaviour");
    return *mb;
}

eng::RoutineHandle RoutineRunner::StartRoutine(eng::Routine routine) {
    return Host().StartRoutine(std::move(routine));
}

void RoutineRunner::StopRoutine(const eng::RoutineHandle& handle) {
    // Routines end with their host: once it is gone there is nothing left to stop.
    if (mb) mb->StopRoutine(handle);
}

}  // namespace kernel
