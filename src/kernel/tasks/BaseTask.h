#pragma once
// The base of the controller-style tasks: the Done event, the state, the start time, the name and
// the progress field. InvokeDone is the one way such a task ends, and it acts once per start.
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "kernel/tasks/Event.h"
#include "kernel/tasks/ITask.h"

namespace kernel {

class BaseTask : public virtual ITask<>, public std::enable_shared_from_this<BaseTask> {
public:
    using ITask<>::Start;
    using ITask<>::Cancel;

    TaskState State() const override { return _taskState; }
    ITask<>& Start(ResultHandler resultHandler, float timeout) override;
    int SubscribeDone(ResultHandler handler) override {
        return done_.Subscribe(std::move(handler));
    }
    void UnsubscribeDone(int id) override { done_.Unsubscribe(id); }
    void Cancel(ResultHandler resultHandler) override;
    float StartTime() const override { return _startTime; }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    float Progress() const override { return _progress; }

protected:
    BaseTask() = default;
    // Ends the task: Done state, then the Done event. Does nothing when the task has ended
    // already, so the first ending after a start wins.
    void InvokeDone(TaskEnding ending);
    // Raises the Done event and keeps the ending, leaving the state to the caller.
    void RaiseDone(TaskEnding ending);
    // What a routine of this task holds on to, so the task outlives its own routine; empty for
    // a task that is not owned by a shared pointer.
    std::shared_ptr<const void> KeepAlive() { return weak_from_this().lock(); }
    // For Handle(): runs `routine` back to back on the caller's stack, then ends the task Done
    // unless the routine ended it already. Work that cannot end without frames ends it with
    // Timeout instead. Returns the ending the task ended with.
    TaskEnding HandleRoutine(eng::Routine routine);

    TaskState _taskState = TaskState::Ready;
    float _startTime = 0;
    std::string _name;
    float _progress = 0;

private:
    Event<TaskEnding> done_;
    TaskEnding ending_ = TaskEnding::Done;
};

}  // namespace kernel
