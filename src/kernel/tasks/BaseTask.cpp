#include "kernel/tasks/BaseTask.h"

#include "kernel/tasks/RoutineStepper.h"

namespace kernel {

ITask<>& BaseTask::Start(ResultHandler resultHandler, float timeout) {
    done_.Subscribe(std::move(resultHandler));
    return Start(timeout);
}

void BaseTask::Cancel(ResultHandler resultHandler) {
    done_.Subscribe(std::move(resultHandler));
    Cancel();
}

void BaseTask::InvokeDone(TaskEnding ending) {
    if (_taskState == TaskState::Done) return;
    _taskState = TaskState::Done;
    RaiseDone(ending);
}

void BaseTask::RaiseDone(TaskEnding ending) {
    ending_ = ending;
    done_.Raise(ending);
}

TaskEnding BaseTask::HandleRoutine(eng::Routine routine) {
    RoutineStepper stepper(std::move(routine));
    const bool gaveUp = stepper.RunBackToBack(_name) == RoutineStepper::SyncEnd::GaveUp;
    InvokeDone(gaveUp ? TaskEnding::Timeout : TaskEnding::Done);
    return ending_;
}

}  // namespace kernel
