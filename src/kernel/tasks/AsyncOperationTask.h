#pragma once
// Waits for an engine asynchronous operation, made by a factory at the first step or given. It
// ends Done in the first later step that finds the operation done, or Timeout once `timeout`
// seconds of real time have passed since its first step (0: at once; negative: never). Cancel
// does nothing. A missing operation is an exception of the work.
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "kernel/tasks/ControllerTask.h"

namespace kernel {

class AsyncOperationTask : public ControllerTask {
public:
    AsyncOperationTask(std::function<eng::AsyncOperationPtr()> operationFactory, std::string name);
    AsyncOperationTask(eng::AsyncOperationPtr operation, std::string name);

    using ControllerTask::Cancel;
    void Cancel() override {}
    // Done when the operation is done already. Engine operations finish only as frames pass, so
    // otherwise it cannot end here: logged, Timeout. Raises no event.
    TaskEnding Handle() override;

protected:
    eng::Routine Controller() override;

private:
    // The operation, made first when needed; throws when there is none.
    const eng::AsyncOperationPtr& Operation();

    std::function<eng::AsyncOperationPtr()> _operationFactory;
    eng::AsyncOperationPtr _operation;
};

}  // namespace kernel
