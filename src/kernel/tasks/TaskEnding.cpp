/*
 * Maps each ending to fixed text; a number that matches no enumerator, such as 7 cast to the type,
 * gives Unknown.
 */
#include "kernel/tasks/TaskEnding.h"

namespace kernel {

const char* TaskEndingName(TaskEnding ending) {
    switch (ending) {
        case TaskEnding::Cancelled:
            return "Cancelled";
        case TaskEnding::Timeout:
            return "Timeout";
        case TaskEnding::Done:
            return "Done";
        case TaskEnding::Exception:
            return "Exception";
    }
    return "Unknown";
}

}  // namespace kernel
