#include "kernel/services/FrameService.h"

#include "kernel/services/IServiceResolver.h"
#include "kernel/tasks/RoutineTask.h"

namespace kernel {

std::shared_ptr<ITask<>> FrameService::GetInitializer(IServiceResolver& serviceResolver) {
    _taskFactory = &serviceResolver.TaskFactory();
    IServiceResolver* resolver = &serviceResolver;
    return _taskFactory->FromEnumerableAction([this, resolver]() { return InitService(resolver); });
}

eng::Routine FrameService::InitService(IServiceResolver*) { co_return; }

}  // namespace kernel
