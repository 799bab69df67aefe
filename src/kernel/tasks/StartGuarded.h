#pragma once
// Starting an initialiser so that whoever waits for it is always answered: a task that throws
// while it is started ends there as Exception, instead of leaving its waiters (and every later
// caller that joins them) without an answer. The service resolver and the module container start
// their providers' and modules' initialisers this way.
#include <functional>
#include <string>

#include "kernel/tasks/ITask.h"

namespace kernel {

// Starts `task` without a time-out. `done` hears the ending exactly once, also when the task
// raised its ending before throwing; `failure` hears the exception's message first.
void StartGuarded(ITask<>& task, ITask<>::ResultHandler done,
                  const std::function<void(const std::string&)>& failure);

}  // namespace kernel
