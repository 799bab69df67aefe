#pragma once
// Where a task is in its life: made, running, held, or ended (whatever the ending).
#include <cstdint>

namespace kernel {

enum class TaskState : int32_t { Ready = 0, Started = 1, Paused = 2, Done = 3 };

// The enumerator's name, as log lines and text forms show it.
const char* TaskStateName(TaskState state);

namespace TaskStateExtensions {
// Paused is a held form of Started: the task still runs.
inline bool IsRunning(TaskState state) {
    return state == TaskState::Started || state == TaskState::Paused;
}
inline bool IsDone(TaskState state) { return state == TaskState::Done; }
}  // namespace TaskStateExtensions

}  // namespace kernel
