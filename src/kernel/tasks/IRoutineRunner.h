#pragma once
// Runs routines for plain services that are no behaviours themselves.
#include "engine/Routine.h"

namespace kernel {

class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    virtual eng::RoutineHandle StartRoutine(eng::Routine routine) = 0;
    virtual void StopRoutine(const eng::RoutineHandle& handle) = 0;
};

}  // namespace kernel
