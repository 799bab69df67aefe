#include "kernel/tasks/ParallelTask.h"

#include <string>

#include "kernel/tasks/EnumerableAction.h"

namespace kernel {

ParallelTask::ParallelTask(IRoutineFactory* host, std::vector<std::shared_ptr<ITask<>>> tasks)
    : _tasks(std::move(tasks)) {
    Init(host, EnumerableAction::Create(
                   [tasks = _tasks, tally = _tally] { return StartParallelTasks(tasks, tally); },
                   static_cast<int>(_tasks.size()),
                   "parallelization of " + std::to_string(_tasks.size()) + " tasks"));
    // The members hold no reference back, so the group's handler may keep them.
    SubscribeDone([tasks = _tasks](TaskEnding ending) {
        if (ending != TaskEnding::Timeout && ending != TaskEnding::Cancelled) return;
        for (const auto& task : tasks) {
            if (TaskStateExtensions::IsRunning(task->State())) task->Cancel();
        }
    });
}

TaskEnding ParallelTask::WorkEnding() const { return _tally->failure.value_or(TaskEnding::Done); }

eng::Routine ParallelTask::StartParallelTasks(std::vector<std::shared_ptr<ITask<>>> tasks,
                                              std::shared_ptr<Tally> tally) {
    const size_t count = tasks.size();
    *tally = Tally{};
    for (const auto& task : tasks) {
        task->Start(
            [tally](TaskEnding ending) {
                ++tally->ended;
                if (!TaskEndingExtensions::IsOk(ending) && !tally->failure) tally->failure = ending;
            },
            kNoTimeout);
    }
    while (tally->ended < count) co_yield eng::NextFrame{};
}

}  // namespace kernel
