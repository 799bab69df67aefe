/*
 * Starts a task so that a throw becomes an Exception ending, with one flag that lets only the
 * first ending through.
 */
#include "kernel/tasks/StartGuarded.h"

#include <memory>

#include "kernel/tasks/ExceptionText.h"

namespace kernel {

void StartGuarded(ITask<>& task, ITask<>::ResultHandler done,
                  const std::function<void(const std::string&)>& failure) {
    // Shared, because the task gets its own copy of the callback.
    auto answered = std::make_shared<bool>(false);
    auto once = [answered, done = std::move(done)](TaskEnding ending) {
        if (*answered) return;
        *answered = true;
        done(ending);
    };
    try {
        task.Start(once, kNoTimeout);
    } catch (...) {
        failure(CurrentExceptionMessage());
        once(TaskEnding::Exception);
    }
}

}  // namespace kernel
