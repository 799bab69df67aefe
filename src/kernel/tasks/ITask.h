#pragma once
// The contract of all asynchronous work: a task is made unstarted, subscribes its result handler,
// is started once (a controller task may be started again after it ended), runs over frames on
// the main thread and raises Done once per start with its TaskEnding. Handle() runs it to its end
// on the caller's stack instead, for blocking start-up.
//
// ITask<> is the untyped task; ITask<T> adds the result it produces. Tasks are shared objects
// (std::shared_ptr): a running task keeps itself alive until it ends.
#include <functional>
#include <string>

#include "kernel/tasks/TaskEnding.h"
#include "kernel/tasks/TaskState.h"

namespace kernel {

// Time-outs are float seconds; this one means none.
inline constexpr float kNoTimeout = -1.0f;

// An estimate of completion from 0 to 1; each kind computes it its own way.
class IProgress {
public:
    virtual ~IProgress() = default;
    virtual float Progress() const = 0;
};

template <class T = void>
class ITask;

template <>
class ITask<void> : public IProgress {
public:
    using ResultHandler = std::function<void(TaskEnding)>;

    virtual TaskState State() const = 0;
    // Subscribes `resultHandler` to Done, then Start(timeout). The handler is reached even when
    // the task ends inside this call.
    virtual ITask& Start(ResultHandler resultHandler, float timeout) = 0;
    // Begins the work; -1 for no time-out. Which clock applies is each kind's own.
    virtual ITask& Start(float timeout) = 0;
    virtual int SubscribeDone(ResultHandler handler) = 0;
    virtual void UnsubscribeDone(int id) = 0;
    // Asks the task to stop; each kind decides whether and when it does.
    virtual void Cancel() = 0;
    // Subscribes `resultHandler` to Done (it gets whatever ending comes next), then Cancel().
    virtual void Cancel(ResultHandler resultHandler) = 0;
    // Runs the work to its end now, steps back to back, waits not honoured.
    virtual TaskEnding Handle() = 0;
    virtual float StartTime() const = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
};

template <class T>
class ITask : public virtual ITask<void> {
public:
    using ResultSetHandler = std::function<void(const T&)>;

    virtual const T& Result() const = 0;
    virtual int SubscribeResultSet(ResultSetHandler handler) = 0;
    virtual void UnsubscribeResultSet(int id) = 0;
};

}  // namespace kernel
