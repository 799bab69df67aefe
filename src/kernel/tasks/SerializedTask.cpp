/*
 * Runs a list of tasks in order from one controller routine, which Start hands to the host and
 * Handle steps on the caller's stack. The controller starts a member, waits for its ending to
 * arrive through a callback, and remembers the first ending that is not Done. _running names the
 * member in progress, so that a cancel request or a passed deadline can be handed on to it.
 */
#include "kernel/tasks/SerializedTask.h"

#include <optional>

#include "engine/Time.h"
#include "foundation/log/Debugger.h"

namespace kernel {

SerializedTask::SerializedTask(IRoutineFactory* host, std::vector<std::shared_ptr<ITask<>>> tasks)
    : _tasks(std::move(tasks)), host_(host) {
    _name = "serialized task";
}

ITask<>& SerializedTask::Start(float timeout) {
    IRoutineFactory* host = host_.Get();
    foundation::Debugger::Assert(host != nullptr, "routine host of task [" + _name + "] is gone");
    _timeout = timeout;
    _startTime = eng::Time::RealTimeSinceStartup();
    _deadLine = timeout > 0 ? _startTime + timeout : std::numeric_limits<float>::max();
    host->StartRoutine([this, keep = KeepAlive()] { return Controller(keep); });
    return *this;
}

void SerializedTask::Stop(TaskEnding ending) {
    // The member is cancelled before the group's own ending is raised, so listeners hear the group
    // only after its member was told to stop.
    if (_running) _running->Cancel();
    _running.reset();
    Finish(ending);
}

void SerializedTask::Finish(TaskEnding ending) {
    // The first ending stands; a later one is dropped.
    if (_taskState == TaskState::Done) return;
    RaiseDone(ending);
    _taskState = TaskState::Done;
}

eng::Routine SerializedTask::Controller(std::shared_ptr<const void> keep) {
    (void)keep;  // holds the task for as long as its controller runs
    _taskState = TaskState::Started;
    std::optional<TaskEnding> failure;
    for (const auto& task : _tasks) {
        // Shared with the callback, so a member that ends after the controller has returned still
        // writes to live memory.
        auto ended = std::make_shared<std::optional<TaskEnding>>();
        _running = task;
        task->Start([ended](TaskEnding ending) { *ended = ending; }, kNoTimeout);
        while (!*ended) {
            if (_cancel) {
                Stop(TaskEnding::Cancelled);
                co_return;
            }
            if (eng::Time::RealTimeSinceStartup() > _deadLine) {
                Stop(TaskEnding::Timeout);
                co_return;
            }
            co_yield eng::NextFrame{};
        }
        _running.reset();
        // Endings Done, Timeout, Exception leave Timeout here.
        if (!TaskEndingExtensions::IsOk(**ended) && !failure) failure = **ended;
        co_yield eng::NextFrame{};
    }
    Finish(failure.value_or(TaskEnding::Done));
}

TaskEnding SerializedTask::Handle() {
    const TaskEnding ending = HandleRoutine(Controller(KeepAlive()));
    // _running is still set only when the stepping broke off while a member was being waited for.
    if (_running) Stop(ending);
    return ending;
}

}  // namespace kernel
