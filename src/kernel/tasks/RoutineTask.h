#pragma once
// The default task: runs an enumerable action's routine on a routine host under a controller
// routine that applies a deadline in game time (from Start, only for a time-out above 0), a
// cancel request, the paused state and an exception policy, and raises Done once with the ending.
//
// Start runs the controller's first step at once, so the work's first step, and possibly the
// whole task, completes before Start returns. The work's waits go to the host; the deadline and
// the cancel request are looked at each time the controller resumes, after the work's wait.
//
// RoutineTask<> has no result; RoutineTask<T> is the base of loaders that publish one through
// Result and ResultSet (the controller never touches it).
#include <limits>
#include <memory>
#include <string>

#include "kernel/tasks/Event.h"
#include "kernel/tasks/ExceptionHandling.h"
#include "kernel/tasks/HostRef.h"
#include "kernel/tasks/IEnumerableAction.h"
#include "kernel/tasks/IRoutineFactory.h"
#include "kernel/tasks/ITask.h"

namespace kernel {

template <class T = void>
class RoutineTask;

template <>
class RoutineTask<void> : public virtual ITask<>,
                          public std::enable_shared_from_this<RoutineTask<void>> {
public:
    using ITask<>::Start;
    using ITask<>::Cancel;

    // What an exception in the work does; the task factory copies its own setting here.
    kernel::ExceptionHandling ExceptionHandling = kernel::ExceptionHandling::ReportAsError;

    RoutineTask() = default;
    RoutineTask(IRoutineFactory* host, std::shared_ptr<IRoutineSource> action);
    // Keeps host and action and takes the action's name; for subclasses made without them.
    void Init(IRoutineFactory* host, std::shared_ptr<IRoutineSource> action);

    // "[Task: Routine=<action name>, State=<state>]"
    std::string ToString() const;

    TaskState State() const override { return _taskState; }
    ITask<>& Start(ResultHandler resultHandler, float timeout) override;
    ITask<>& Start(float timeout) override;
    int SubscribeDone(ResultHandler handler) override {
        return done_.Subscribe(std::move(handler));
    }
    void UnsubscribeDone(int id) override { done_.Unsubscribe(id); }
    // Only sets the request; the controller ends the task Cancelled at its next pass, unless the
    // work ends first.
    void Cancel() override { _cancelRequested = true; }
    void Cancel(ResultHandler resultHandler) override;
    // Steps the work back to back on the caller's stack (real time, the deadline of a start if
    // any); raises nothing, changes no state, lets the work's exceptions through. Work that
    // cannot end without frames ends here with Timeout after RoutineStepper::kMaxSyncSteps.
    TaskEnding Handle() override;
    float StartTime() const override { return _startTime; }
    float DoneTime() const { return _doneTime; }
    float WorkTime() const { return _doneTime - _startTime; }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    // The action's estimate for the passes so far (not capped at 1).
    float Progress() const override;

protected:
    // The ending of work that finished; a group whose member failed reports that member's ending.
    virtual TaskEnding WorkEnding() const { return TaskEnding::Done; }

    TaskState _taskState = TaskState::Ready;

private:
    eng::Routine Controller(std::shared_ptr<const void> keep);
    // State Done, done time, then the Done event.
    void End(TaskEnding ending);
    // Applies the exception policy to the exception being handled; call it inside a catch block.
    void Fail(bool firstStep);

    std::shared_ptr<IRoutineSource> _serialAction;
    HostRef<IRoutineFactory> host_;
    int _countIterations = 0;
    std::string _name = "[Unknown]";
    float _startTime = 0;
    float _doneTime = 0;
    // An absolute game-time reading; the largest float means none.
    float _timeout = std::numeric_limits<float>::max();
    bool _cancelRequested = false;
    Event<TaskEnding> done_;
};

template <class T>
class RoutineTask : public RoutineTask<void>, public ITask<T> {
public:
    using typename ITask<T>::ResultSetHandler;

    RoutineTask() = default;
    RoutineTask(IRoutineFactory* host, std::shared_ptr<IEnumerableAction<T>> action)
        : RoutineTask<void>(host, std::move(action)) {}

    const T& Result() const override { return _result; }
    int SubscribeResultSet(ResultSetHandler handler) override {
        return resultSet_.Subscribe(std::move(handler));
    }
    void UnsubscribeResultSet(int id) override { resultSet_.Unsubscribe(id); }

protected:
    // Raises ResultSet with _result; a subclass calls it after writing the result.
    void InvokeResultSet() { resultSet_.Raise(_result); }

    T _result{};

private:
    Event<const T&> resultSet_;
};

}  // namespace kernel
