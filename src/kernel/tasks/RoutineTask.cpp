/*
 * Runs an action's routine as a task. Start subscribes the handler and gives the host a Controller
 * coroutine, which advances the work, passes each of its waits on to the host and checks the
 * time-out, cancellation and pause between steps. Controller leaves by raising Done, through End,
 * Fail or the cancel branch. Handle bypasses host and Controller and steps a fresh routine on the
 * caller's stack.
 */
#include "kernel/tasks/RoutineTask.h"

#include "engine/Time.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/log/Debugger.h"
#include "foundation/log/LoggerModules.h"
#include "kernel/tasks/ExceptionText.h"
#include "kernel/tasks/RoutineStepper.h"

namespace kernel {

using foundation::CoreLogger;
using foundation::Debugger;
using foundation::LoggerModules;

RoutineTask<void>::RoutineTask(IRoutineFactory* host, std::shared_ptr<IRoutineSource> action) {
    Init(host, std::move(action));
}

void RoutineTask<void>::Init(IRoutineFactory* host, std::shared_ptr<IRoutineSource> action) {
    host_ = HostRef<IRoutineFactory>(host);
    _serialAction = std::move(action);
    if (_serialAction) _name = _serialAction->Name();
}

std::string RoutineTask<void>::ToString() const {
    return std::string("[Task: Routine=") + (_serialAction ? _serialAction->Name() : "null") +
           ", State=" + TaskStateName(_taskState) + "]";
}

ITask<>& RoutineTask<void>::Start(ResultHandler resultHandler, float timeout) {
    IRoutineFactory* host = host_.Get();
    Debugger::Assert(host != nullptr, "routine host of task [" + _name + "] is gone");
    _taskState = TaskState::Started;
    _startTime = eng::Time::GameTime();
    // Subscribed before the host starts the controller, whose first step runs inside that call and
    // may already raise Done.
    done_.Subscribe(std::move(resultHandler));
    // Started at game time 10 with a time-out of 5, the deadline is 15; zero or a negative value
    // leaves `_timeout` as it was.
    if (timeout > 0) _timeout = _startTime + timeout;
    // The controller's frame holds `keep`, which is what keeps a running task alive. For a task
    // that no shared_ptr owns, lock() gives null and the caller must keep it alive.
    host->StartRoutine([this, keep = weak_from_this().lock()] { return Controller(keep); });
    return *this;
}

ITask<>& RoutineTask<void>::Start(float timeout) { return Start(nullptr, timeout); }

void RoutineTask<void>::Cancel(ResultHandler resultHandler) {
    // Subscribed first, so an ending raised during Cancel() still reaches the handler.
    done_.Subscribe(std::move(resultHandler));
    Cancel();
}

float RoutineTask<void>::Progress() const {
    return _serialAction ? _serialAction->EstimateProgress(_countIterations) : 0.0f;
}

// State and done time are set before the event, so handlers already read the task as Done.
void RoutineTask<void>::End(TaskEnding ending) {
    _taskState = TaskState::Done;
    _doneTime = eng::Time::GameTime();
    done_.Raise(ending);
}

// Call it only from a catch block: the Raise case rethrows the exception being handled.
void RoutineTask<void>::Fail(bool firstStep) {
    // Native code keeps no stack trace with its exceptions, so that part of the lines stays empty.
    const std::string message = CurrentExceptionMessage();
    const std::string line =
        firstStep ? "exception raised by task [" + _name + "]: " + message + ")\nStack:\n"
                  : "exception raised by task [" + _name + "] during iteration #" +
                        std::to_string(_countIterations) + ": " + message + ", )";
    switch (ExceptionHandling) {
        case kernel::ExceptionHandling::ReportAsError:
            CoreLogger::LogError(LoggerModules::Tasks, line);
            break;
        case kernel::ExceptionHandling::Ignore:
            CoreLogger::LogNotice(LoggerModules::Tasks, line);
            break;
        case kernel::ExceptionHandling::Raise:
            // The task still ends, so nobody waits for it for ever; then the host sees the
            // exception.
            End(TaskEnding::Exception);
            throw;
    }
    End(TaskEnding::Exception);
}

eng::Routine RoutineTask<void>::Controller(std::shared_ptr<const void> keep) {
    (void)keep;  // holds the task for as long as its controller runs
    eng::Routine work;
    bool running = false;
    bool failed = false;
    try {
        Debugger::Assert(_serialAction != nullptr, "");
        work = _serialAction->Run();
        _countIterations = 1;
        running = work.MoveNext();
    } catch (...) {
        Fail(true);
        failed = true;
    }
    // Fail has raised Done already, so the controller must leave without reaching End below.
    if (failed) co_return;
    while (running) {
        ++_countIterations;
        // Tested only between steps, so a long step is never interrupted and work that ends in its
        // first step cannot time out. When the deadline has passed and a cancel is pending too,
        // Timeout wins.
        if (eng::Time::GameTime() > _timeout) {
            End(TaskEnding::Timeout);
            co_return;
        }
        if (_cancelRequested) {
            // Handlers of a cancelled task still read the previous done time.
            _taskState = TaskState::Done;
            done_.Raise(TaskEnding::Cancelled);
            _doneTime = eng::Time::GameTime();
            co_return;
        }
        if (_taskState == TaskState::Done)
            Debugger::Assert(false, "task should have stopped already!");
        // The work's current wait stays untouched during a pause and is handed over after it; the
        // deadline and cancel tests above still run each frame.
        if (_taskState == TaskState::Paused) {
            co_yield eng::NextFrame{};
            continue;
        }
        // The host carries out this wait, and the work advances only when the host resumes the
        // controller.
        co_yield std::move(work.Current());
        try {
            running = work.MoveNext();
        } catch (...) {
            Fail(false);
            failed = true;
        }
        if (failed) co_return;
    }
    // A derived task can turn a normal end into another ending here, as ParallelTask does for a
    // failed member.
    End(WorkEnding());
}

// The ending is returned to the caller; Done is not raised here.
TaskEnding RoutineTask<void>::Handle() {
    _startTime = eng::Time::RealTimeSinceStartup();
    if (!_serialAction) return TaskEnding::Done;
    RoutineStepper stepper(_serialAction->Run());
    const auto end = stepper.RunBackToBack(
        [this] { return eng::Time::RealTimeSinceStartup() <= _timeout; }, _name);
    _doneTime = eng::Time::RealTimeSinceStartup();
    // A passed deadline and an exhausted step limit both come back as Timeout.
    return end == RoutineStepper::SyncEnd::Ended ? TaskEnding::Done : TaskEnding::Timeout;
}

}  // namespace kernel
