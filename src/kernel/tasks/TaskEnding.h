#pragma once
// How a task ended. Only Done is success; callers treat every other ending as a failure.
#include <cstdint>

namespace kernel {

enum class TaskEnding : int32_t { Cancelled = 0, Timeout = 1, Done = 2, Exception = 3 };

// The enumerator's name, as log lines show it.
const char* TaskEndingName(TaskEnding ending);

namespace TaskEndingExtensions {
inline bool IsOk(TaskEnding ending) { return ending == TaskEnding::Done; }
}  // namespace TaskEndingExtensions

}  // namespace kernel
