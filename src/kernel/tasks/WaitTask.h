#pragma once
// A timed wait: `seconds` of game time (when above 0), then `frames` frames, then Done. With
// neither it ends inside Start. The time-out given to Start is not used and Cancel does nothing.
#include "kernel/tasks/BaseTask.h"
#include "kernel/tasks/HostRef.h"
#include "kernel/tasks/IRoutineFactory.h"

namespace kernel {

class WaitTask : public BaseTask {
public:
    using BaseTask::Start;

    WaitTask(IRoutineFactory* host, float seconds, int frames);

    ITask<>& Start(float timeout) override;
    using BaseTask::Cancel;
    void Cancel() override {}
    // Steps the wait back to back, so no time passes, and ends Done.
    TaskEnding Handle() override;
    // Real time since the start over the wait's seconds, at most 1 (1 for a wait of no seconds).
    // It reads real time while the wait counts game time, so the two drift apart under a time
    // scale other than 1.
    float Progress() const override;

private:
    eng::Routine Wait(std::shared_ptr<const void> keep);

    float _time;
    int _frames;
    HostRef<IRoutineFactory> host_;
};

}  // namespace kernel
