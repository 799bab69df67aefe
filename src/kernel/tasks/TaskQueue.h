#pragma once
// A behaviour that runs named tasks one after another, in queue order, from a routine of its own
// stepped once per frame; entries run their routines on the queue. Entries that end in their
// first step run one after another within one step; an entry that ends in a later frame lets the
// next one start in that frame's step. While the queue is active and empty it raises QueueEmpty
// once per frame. HandleAll drains the queue synchronously instead.
//
//   queue->Enqueue([] { Prepare(); }, "prepare");
//   queue->Enqueue(LoadRoutine, "load");
//   queue->Parallelize([&] { return ready; }, -1, "wait for the others");
//
// Entries may be queued from other threads; everything else runs on the main thread. Log lines
// go to the module named after the queue's scene object.
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "kernel/tasks/Event.h"
#include "kernel/tasks/ITaskQueue.h"
#include "kernel/tasks/RoutineTask.h"
#include "kernel/tasks/TaskFactory.h"

namespace kernel {

class TaskQueue : public TaskFactory, public ITaskQueue {
public:
    // One queue entry: an untyped routine task on the queue, started with RequestedTimeout. It
    // keeps the routine task's own exception policy, not the queue's.
    class QueueTask : public RoutineTask<> {
    public:
        QueueTask(TaskQueue* queue, std::shared_ptr<IRoutineSource> action)
            : RoutineTask<>(queue, std::move(action)) {}
        float RequestedTimeout = kNoTimeout;
    };

    // Whether the start hook starts the queue's routine.
    bool autoStart = true;

    bool Active() const override { return _active; }
    // An inactive queue starts no entry until it is active again.
    void SetActive(bool active) override { _active = active; }
    // ManualStart() when autoStart is set; also the start hook.
    void Start() override;
    // Starts the queue's routine; its first step runs inside this call.
    void ManualStart();
    void HandleAll() override;

    using ITaskQueue::Enqueue;
    std::shared_ptr<ITask<>> Enqueue(std::function<void()> action, std::string name) override;
    std::shared_ptr<ITask<>> Enqueue(RoutineMaker routineFactory, std::string name) override;
    std::shared_ptr<ITask<>> Enqueue(
        std::shared_ptr<IEnumerableAction<>> enumerableAction) override;
    using TaskFactory::Parallelize;
    std::shared_ptr<ITask<>> Parallelize(std::function<bool()> poller, float timeout,
                                         std::string name) override;
    // Appends an entry (tested once per frame, no time-out of its own) instead of a loose task.
    std::shared_ptr<ITask<>> FromPredicate(std::function<bool()> poller, std::string name) override;
    int Count() const override;
    int SubscribeQueueEmpty(std::function<void()> handler) override {
        return queueEmpty_.Subscribe(std::move(handler));
    }
    void UnsubscribeQueueEmpty(int id) override { queueEmpty_.Unsubscribe(id); }

    void OnStarted() override { Start(); }

    template <class V>
    void Fields(V& v) {
        TaskFactory::Fields(v);
        v("autoStart", autoStart);
    }

private:
    eng::Routine Run();
    std::shared_ptr<QueueTask> Append(std::shared_ptr<QueueTask> entry);
    std::shared_ptr<QueueTask> NextTask();
    template <class MakeLine>
    void LogInfo(MakeLine makeLine) const;

    std::deque<std::shared_ptr<QueueTask>> _tasks;
    mutable std::mutex _lock;  // guards _tasks and _current; never held while an entry runs
    bool _running = false;
    bool _active = true;
    eng::RoutineHandle _loop;
    std::shared_ptr<QueueTask> _current;
    Event<> queueEmpty_;
};

}  // namespace kernel
