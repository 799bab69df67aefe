/*
 * Turns a state into fixed text, with Unknown for a number that matches no enumerator, such as 9.
 */
#include "kernel/tasks/TaskState.h"

namespace kernel {

const char* TaskStateName(TaskState state) {
    switch (state) {
        case TaskState::Ready:
            return "Ready";
        case TaskState::Started:
            return "Started";
        case TaskState::Paused:
            return "Paused";
        case TaskState::Done:
            return "Done";
    }
    return "Unknown";
}

}  // namespace kernel
