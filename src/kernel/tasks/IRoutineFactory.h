#pragma once
// A routine host: starts routines from routine factories or actions and offers waits on tasks.
// Every operation returns the handle of the routine it started; a routine's first step runs
// before the call returns.
#include <memory>

#include "engine/Routine.h"
#include "kernel/tasks/IEnumerableAction.h"
#include "kernel/tasks/ITask.h"

namespace kernel {

class IRoutineFactory {
public:
    virtual ~IRoutineFactory() = default;
    virtual eng::RoutineHandle StartRoutine(RoutineMaker routineFactory) = 0;
    virtual eng::RoutineHandle StartRoutine(std::shared_ptr<IRoutineSource> enumerableAction) = 0;
    // Waits for two routines that already run, one after the other.
    virtual eng::RoutineHandle Concat(eng::RoutineHandle routine1, eng::RoutineHandle routine2) = 0;
    // Starts the task and ends one frame after it ended at the earliest.
    virtual eng::RoutineHandle StartWait(std::shared_ptr<ITask<>> task) = 0;
    virtual eng::RoutineHandle StartWait(std::shared_ptr<ITask<>> task, float timeout) = 0;
    // Ends once the task has ended (it is not started here); with a time-out, also once that many
    // seconds of real time have passed.
    virtual eng::RoutineHandle Wait(std::shared_ptr<ITask<>> task) = 0;
    virtual eng::RoutineHandle Wait(std::shared_ptr<ITask<>> task, float timeout) = 0;
};

}  // namespace kernel
