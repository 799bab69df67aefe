/*
 * Starts a group of tasks in one step and then idles a frame at a time until a shared tally shows
 * that each has ended. The members' Done handlers fill the tally, and WorkEnding reads it once the
 * routine is over.
 */
#include "kernel/tasks/ParallelTask.h"

#include <string>

#include "kernel/tasks/EnumerableAction.h"

namespace kernel {

ParallelTask::ParallelTask(IRoutineFactory* host, std::vector<std::shared_ptr<ITask<>>> tasks) {
    // Read before the capture below moves the vector away.
    const size_t count = tasks.size();
    Init(
        host,
        EnumerableAction::Create(
            [tasks = std::move(tasks), tally = _tally] { return StartParallelTasks(tasks, tally); },
            static_cast<int>(count), "parallelization of " + std::to_string(count) + " tasks"));
}

TaskEnding ParallelTask::WorkEnding() const { return _tally->failure.value_or(TaskEnding::Done); }

// Clears the tally on entry, so every run counts from zero; an empty group ends in its first step
// with Done.
eng::Routine ParallelTask::StartParallelTasks(std::vector<std::shared_ptr<ITask<>>> tasks,
                                              std::shared_ptr<Tally> tally) {
    const size_t count = tasks.size();
    *tally = Tally{};
    for (const auto& task : tasks) {
        task->Start(
            [tally](TaskEnding ending) {
                ++tally->ended;
                // Only the first bad ending is kept: Timeout followed by Exception reports
                // Timeout.
                if (!TaskEndingExtensions::IsOk(ending) && !tally->failure) tally->failure = ending;
            },
            kNoTimeout);
    }
    while (tally->ended < count) co_yield eng::NextFrame{};
}

}  // namespace kernel
