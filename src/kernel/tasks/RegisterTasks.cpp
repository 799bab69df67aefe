/*
 * Describes to the registry one inheritance chain, from the frame dispatcher through the routine
 * and task factories to the queue, and beside it the routine runner with its host behaviour.
 */
#include "kernel/tasks/RegisterTasks.h"

#include "kernel/tasks/RoutineRunner.h"
#include "kernel/tasks/TaskQueue.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace kernel {

void RegisterTasks(meta::Registry& registry) {
    registry.Type<FrameDispatcher>().Base<eng::Behaviour>().Implements<IDispatcher>();
    registry.Type<RoutineFactory>().Base<FrameDispatcher>().Implements<IRoutineFactory>();
    registry.Type<TaskFactory>().Base<RoutineFactory>().Implements<ITaskFactory>();
    // ITaskQueue extends ITaskFactory, and both are listed.
    registry.Type<TaskQueue>().Base<TaskFactory>().Implements<ITaskQueue, ITaskFactory>();
    registry.Type<RoutineRunnerBehaviour>().Base<eng::Behaviour>();
    registry.Type<RoutineRunner>().Implements<IRoutineRunner>();
}

}  // namespace kernel
