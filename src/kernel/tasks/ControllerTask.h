#pragma once
// The base of tasks whose work is a routine written as an overridable method (scene loaders and
// the like). Start runs Controller() as a routine task of the task factory, with that task's
// game-time deadline and exception policy, and ends when it ends, unless the routine ended the
// task itself first through InvokeDone. A controller task may be started again after it ended.
#include <functional>

#include "kernel/tasks/BaseTask.h"
#include "kernel/tasks/Event.h"
#include "kernel/tasks/HostRef.h"
#include "kernel/tasks/ITaskFactory.h"

namespace kernel {

class ControllerTask : public BaseTask {
public:
    using BaseTask::Start;

    ITask<>& Start(float timeout) override;
    // Steps Controller() back to back, then ends Done; raises no Starting, stamps no start time.
    TaskEnding Handle() override;

    // Raised by each start, after the state turned Started.
    int SubscribeStarting(std::function<void()> handler) {
        return starting_.Subscribe(std::move(handler));
    }
    void UnsubscribeStarting(int id) { starting_.Unsubscribe(id); }

protected:
    explicit ControllerTask(ITaskFactory* taskFactory);
    // Runs on the application's task factory.
    ControllerTask();

    // Makes the routine that does the work.
    virtual eng::Routine Controller() = 0;
    void InvokeStarting();

    HostRef<ITaskFactory> _taskFactory;
    // The time-out given to Start.
    float _timeout = kNoTimeout;

private:
    Event<> starting_;
    int run_ = 0;  // counts starts, so a run's late report cannot end a later run
};

}  // namespace kernel
