#include "kernel/tasks/ControllerTask.h"

#include "engine/Time.h"
#include "foundation/log/Debugger.h"
#include "kernel/tasks/TaskFactory.h"

namespace kernel {

ControllerTask::ControllerTask(ITaskFactory* taskFactory) : _taskFactory(taskFactory) {}

ControllerTask::ControllerTask() : ControllerTask(&TaskFactory::Application()) {}

void ControllerTask::InvokeStarting() {
    _taskState = TaskState::Started;
    starting_.Raise();
}

ITask<>& ControllerTask::Start(float timeout) {
    ITaskFactory* factory = _taskFactory.Get();
    foundation::Debugger::Assert(factory != nullptr,
                                 "task factory of task [" + _name + "] is gone");
    _timeout = timeout;
    _startTime = eng::Time::RealTimeSinceStartup();
    InvokeStarting();
    const int run = ++run_;
    auto keep = KeepAlive();
    auto work = factory->FromEnumerableAction([this, keep] { return Controller(); });
    work->Start(
        [this, keep, run](TaskEnding ending) {
            if (run == run_) InvokeDone(ending);
        },
        timeout);
    return *this;
}

TaskEnding ControllerTask::Handle() { return HandleRoutine(Controller()); }

}  // namespace kernel
