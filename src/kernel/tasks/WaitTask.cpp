/*
 * Waits by yielding first for the seconds, then frame by frame, and raises Done at the end. Start
 * gives that routine to the host, while Handle steps the same routine itself.
 */
#include "kernel/tasks/WaitTask.h"

#include <algorithm>

#include "engine/Time.h"
#include "foundation/log/Debugger.h"

namespace kernel {

WaitTask::WaitTask(IRoutineFactory* host, float seconds, int frames)
    : _time(seconds), _frames(frames), host_(host) {}

ITask<>& WaitTask::Start(float /*timeout*/) {
    IRoutineFactory* host = host_.Get();
    foundation::Debugger::Assert(host != nullptr, "routine host of task [" + _name + "] is gone");
    // Set before the routine starts: a wait of no length ends inside StartRoutine, and a later
    // write would put Started over its ending.
    _taskState = TaskState::Started;
    _startTime = eng::Time::RealTimeSinceStartup();
    host->StartRoutine([this, keep = KeepAlive()] { return Wait(keep); });
    return *this;
}

eng::Routine WaitTask::Wait(std::shared_ptr<const void> keep) {
    (void)keep;  // holds the task for as long as its wait runs
    if (_time > 0) co_yield eng::Seconds{_time};
    for (int i = 0; i < _frames; ++i) co_yield eng::NextFrame{};
    InvokeDone(TaskEnding::Done);
}

TaskEnding WaitTask::Handle() {
    _taskState = TaskState::Started;
    return HandleRoutine(Wait(KeepAlive()));
}

float WaitTask::Progress() const {
    if (_time <= 0) return 1.0f;
    // A 2 s wait read after 0.5 s gives 0.25.
    return std::min(1.0f, (eng::Time::RealTimeSinceStartup() - _startTime) / _time);
}

}  // namespace kernel
