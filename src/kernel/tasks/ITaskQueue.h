#pragma once
// A queue of named tasks run one after another in queue order. Queueing returns the entry as a
// task and never starts it.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "kernel/tasks/ITaskFactory.h"

namespace kernel {

class ITaskQueue : public virtual ITaskFactory {
public:
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Start() = 0;
    // Runs every queued entry to its end now, on the caller's stack, then raises QueueEmpty once.
    virtual void HandleAll() = 0;
    // A plain action, run in the entry's first step.
    virtual std::shared_ptr<ITask<>> Enqueue(std::function<void()> action, std::string name) = 0;
    // A routine factory, one estimated step.
    virtual std::shared_ptr<ITask<>> Enqueue(RoutineMaker routineFactory, std::string name) = 0;
    virtual std::shared_ptr<ITask<>> Enqueue(
        std::shared_ptr<IEnumerableAction<>> enumerableAction) = 0;
    // An entry that holds the queue until the poller returns true (tested once per frame, first
    // in the step in which the entry starts), with a time-out in game time.
    using ITaskFactory::Parallelize;
    virtual std::shared_ptr<ITask<>> Parallelize(std::function<bool()> poller, float timeout,
                                                 std::string name) = 0;
    // Queued entries, plus one while an entry runs.
    virtual int Count() const = 0;
    virtual int SubscribeQueueEmpty(std::function<void()> handler) = 0;
    virtual void UnsubscribeQueueEmpty(int id) = 0;

    // Picks the action or routine-factory form by what `work` returns.
    template <class F>
    requires std::invocable<F&> &&(!std::is_same_v<std::decay_t<F>, std::function<void()>>)&&(
        !std::is_same_v<std::decay_t<F>, RoutineMaker>)
        std::shared_ptr<ITask<>> Enqueue(F work, std::string name) {
        if constexpr (std::is_same_v<std::invoke_result_t<F&>, eng::Routine>) {
            return Enqueue(RoutineMaker(std::move(work)), std::move(name));
        } else {
            return Enqueue(std::function<void()>(std::move(work)), std::move(name));
        }
    }
};

}  // namespace kernel
