/*
 * Supplies the initialiser task that services derived from NullService share.
 */
#include "kernel/services/null/NullService.h"

#include "kernel/services/IServiceResolver.h"
#include "kernel/tasks/RoutineTask.h"

namespace kernel {

// The co_return makes this empty body a coroutine; without it, no Routine would be returned.
eng::Routine NullService::Init() { co_return; }

std::shared_ptr<ITask<>> NullService::GetInitializer(IServiceResolver& resolver) {
    return resolver.TaskFactory().FromEnumerableAction(&NullService::Init);
}

}  // namespace kernel
