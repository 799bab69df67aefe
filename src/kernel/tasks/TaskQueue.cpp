/*
 * One routine, Run, takes entries from the front of a locked deque, starts each with its own
 * time-out and waits for its ending before it takes the next. The enqueuing methods all add
 * through Append, and HandleAll empties the same deque on the caller's stack. The lock covers only
 * the bookkeeping, so an entry's work may itself queue more entries.
 */
#include "kernel/tasks/TaskQueue.h"

#include "engine/SceneObject.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/log/FrameStamp.h"
#include "kernel/tasks/EnumerableAction.h"

namespace kernel {

using foundation::CoreLogger;

template <class MakeLine>
void TaskQueue::LogInfo(MakeLine makeLine) const {
    // Info lines pass only with the logger's switch on; build none otherwise (queues drain
    // hundreds of entries in one step).
    if (CoreLogger::Enabled()) CoreLogger::LogInfo(Owner()->Name(), makeLine());
}

void TaskQueue::Start() {
    if (autoStart) ManualStart();
}

void TaskQueue::ManualStart() {
    // Run sets the flag in its first step, inside the StartRoutine call below, so a second call
    // already finds it set.
    if (_running) {
        CoreLogger::LogNotice(Owner()->Name(),
                              "TaskQueue.ManualStart called when queue already handling!");
        return;
    }
    _loop = eng::Behaviour::StartRoutine(Run());
}

eng::Routine TaskQueue::Run() {
    _running = true;
    for (;;) {
        while (!_active) co_yield eng::NextFrame{};
        std::shared_ptr<QueueTask> entry = NextTask();
        {
            std::lock_guard guard(_lock);
            _current = entry;
        }
        if (!entry) {
            queueEmpty_.Raise();
            // Without this wait an empty queue would loop for ever inside one step.
            co_yield eng::NextFrame{};
            continue;
        }
        LogInfo([&] { return "starting task..." + entry->Name(); });
        auto finished = std::make_shared<bool>(false);
        // The callback takes a plain pointer because a shared one would let the task's own handler
        // keep the task alive; entry holds it until the ending has come.
        QueueTask* task = entry.get();
        entry->Start(
            [this, task, finished](TaskEnding ending) {
                LogInfo([&] {
                    return "done with task " + task->Name() +
                           ", result: " + TaskEndingName(ending) + ", time: " +
                           std::string(foundation::FrameStamp(task->DoneTime()).Text());
                });
                *finished = true;
            },
            entry->RequestedTimeout);
        // An entry that ended inside Start lets no frame pass.
        while (!*finished) co_yield eng::NextFrame{};
        // The guard is released at the end of this pass, before the next yield. Held across a
        // yield, it would block other threads that queue entries.
        std::lock_guard guard(_lock);
        _current.reset();
    }
}

void TaskQueue::HandleAll() {
    // The deque is read again after each entry, so entries queued by a running one are handled
    // too. An entry that Run has already taken is not among them.
    for (auto entry = NextTask(); entry; entry = NextTask()) entry->Handle();
    queueEmpty_.Raise();
}

std::shared_ptr<TaskQueue::QueueTask> TaskQueue::NextTask() {
    std::lock_guard guard(_lock);
    if (_tasks.empty()) return nullptr;
    auto entry = std::move(_tasks.front());
    _tasks.pop_front();
    return entry;
}

std::shared_ptr<TaskQueue::QueueTask> TaskQueue::Append(std::shared_ptr<QueueTask> entry) {
    std::lock_guard guard(_lock);
    _tasks.push_back(entry);
    return entry;
}

int TaskQueue::Count() const {
    std::lock_guard guard(_lock);
    // The running entry has left the deque but still counts: three waiting and one running give 4.
    return static_cast<int>(_tasks.size()) + (_current ? 1 : 0);
}

std::shared_ptr<ITask<>> TaskQueue::Enqueue(std::shared_ptr<IEnumerableAction<>> enumerableAction) {
    return Append(std::make_shared<QueueTask>(this, std::move(enumerableAction)));
}

std::shared_ptr<ITask<>> TaskQueue::Enqueue(RoutineMaker routineFactory, std::string name) {
    return Enqueue(EnumerableAction::Create(std::move(routineFactory), 1, std::move(name)));
}

std::shared_ptr<ITask<>> TaskQueue::Enqueue(std::function<void()> action, std::string name) {
    return Enqueue([action = std::move(action)] { return EnumerableAction::WrapAction(action); },
                   std::move(name));
}

std::shared_ptr<ITask<>> TaskQueue::Parallelize(std::function<bool()> poller, float timeout,
                                                std::string name) {
    auto entry = std::make_shared<QueueTask>(
        this,
        EnumerableAction::Create([poller = std::move(poller)] { return WaitOnCondition(poller); },
                                 1, std::move(name)));
    // Only stored here and passed on when Run starts the entry: with 5 seconds, an entry that
    // waited 20 in the queue still gets its full 5.
    entry->RequestedTimeout = timeout;
    return Append(std::move(entry));
}

std::shared_ptr<ITask<>> TaskQueue::FromPredicate(std::function<bool()> poller, std::string name) {
    auto entry = std::make_shared<QueueTask>(this, EnumerableAction::Create(std::move(poller)));
    entry->SetName(std::move(name));
    return Append(std::move(entry));
}

}  // namespace kernel
