#pragma once
// A routine task that starts its member tasks together (time-out -1 each) and ends once all of
// them have ended: Done when every member did, otherwise with the first failing member's ending.
// A group that times out or is cancelled leaves its members alone: they run on to their own end.
#include <memory>
#include <optional>
#include <vector>

#include "kernel/tasks/RoutineTask.h"

namespace kernel {

class ParallelTask : public RoutineTask<> {
public:
    ParallelTask(IRoutineFactory* host, std::vector<std::shared_ptr<ITask<>>> tasks);

protected:
    TaskEnding WorkEnding() const override;

private:
    struct Tally {
        size_t ended = 0;
        std::optional<TaskEnding> failure;
    };
    static eng::Routine StartParallelTasks(std::vector<std::shared_ptr<ITask<>>> tasks,
                                           std::shared_ptr<Tally> tally);

    std::shared_ptr<Tally> tally_ = std::make_shared<Tally>();
};

}  // namespace kernel
