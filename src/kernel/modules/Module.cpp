/*
 * Stores the container and its resolver before wrapping ModuleInitializer in a task, so the
 * routine can use both.
 */
#include "kernel/modules/Module.h"

#include "kernel/tasks/RoutineTask.h"

namespace kernel {

std::shared_ptr<ITask<>> Module::GetInitializer(IModuleContainer& moduleContainer) {
    _moduleContainer = &moduleContainer;
    _serviceResolver = &moduleContainer.ServiceResolver();
    return FromEnumerableAction([this]() { return ModuleInitializer(); });
}

}  // namespace kernel
