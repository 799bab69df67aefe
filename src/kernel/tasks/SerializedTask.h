#pragma once
// Runs tasks one after another, each started with no time-out, one frame apart: the next starts
// in the frame after the previous one ended, and the serialized task ends one frame after the
// last. It ends Done when every task did, otherwise with the first failing task's ending (the
// later tasks still run). Cancel and the deadline (real time from Start, only for a time-out
// above 0) are looked at while a task runs: they cancel that task and end Cancelled or Timeout.
// Unlike the other kinds, it raises Done before its state turns Done.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "kernel/tasks/BaseTask.h"
#include "kernel/tasks/HostRef.h"
#include "kernel/tasks/IRoutineFactory.h"

namespace kernel {

class SerializedTask : public BaseTask {
public:
    using BaseTask::Start;

    SerializedTask(IRoutineFactory* host, std::vector<std::shared_ptr<ITask<>>> tasks);

    ITask<>& Start(float timeout) override;
    using BaseTask::Cancel;
    void Cancel() override { _cancel = true; }
    // Steps the controller back to back: tasks that end inside their Start follow one another at
    // once; one that needs frames ends the run with Timeout (and is cancelled).
    TaskEnding Handle() override;

private:
    eng::Routine Controller(std::shared_ptr<const void> keep);
    void Stop(TaskEnding ending);
    void Finish(TaskEnding ending);

    std::vector<std::shared_ptr<ITask<>>> _tasks;
    HostRef<IRoutineFactory> host_;
    std::shared_ptr<ITask<>> _running;  // the task being waited for
    bool _cancel = false;
    float _timeout = kNoTimeout;
    // A real-time reading; the largest float means none.
    float _deadLine = std::numeric_limits<float>::max();
};

}  // namespace kernel
