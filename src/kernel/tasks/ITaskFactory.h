#pragma once
// The factory of tasks. None of these operations starts the task it returns.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "kernel/tasks/ITask.h"
#include "kernel/tasks/RoutineTask.h"

namespace kernel {

class ITaskFactory {
public:
    virtual ~ITaskFactory() = default;
    // Tests the poller in the task's first step and then once per frame; ends when it holds.
    virtual std::shared_ptr<ITask<>> FromPredicate(std::function<bool()> poller,
                                                   std::string name) = 0;
    // Waits for an engine operation, made at the task's first step or given.
    virtual std::shared_ptr<ITask<>> FromAsyncOperation(
        std::function<eng::AsyncOperationPtr()> operationFactory) = 0;
    virtual std::shared_ptr<ITask<>> FromAsyncOperation(eng::AsyncOperationPtr operation) = 0;
    // A fresh task named "NullTask" that ends Done in its first step.
    virtual std::shared_ptr<ITask<>> NullTask() = 0;
    // Waits `time` seconds of game time, then `frames` frames.
    virtual std::shared_ptr<ITask<>> GetWaiter(float time, int frames) = 0;
    // Runs the tasks one after another.
    virtual std::shared_ptr<ITask<>> Serialize(std::vector<std::shared_ptr<ITask<>>> tasks) = 0;
    // Starts the tasks together and ends once all of them have ended.
    virtual std::shared_ptr<ITask<>> Parallelize(std::vector<std::shared_ptr<ITask<>>> tasks) = 0;
    // A routine task over the routine factory (empty name, largest estimate) or the action.
    virtual std::shared_ptr<RoutineTask<>> FromEnumerableAction(RoutineMaker routineFactory) = 0;
    virtual std::shared_ptr<RoutineTask<>> FromEnumerableAction(
        std::shared_ptr<IEnumerableAction<>> action) = 0;
};

}  // namespace kernel
