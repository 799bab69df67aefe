/*
 * Makes each kind of task with this factory as the host where one is needed. The makers for
 * routines, actions and predicates all end in the FromEnumerableAction template, which copies the
 * exception policy into the task. A static pointer names the factory that Application returns; it
 * is filled on first use or by SetApplication.
 */
#include "kernel/tasks/TaskFactory.h"

#include "kernel/tasks/AsyncOperationTask.h"
#include "kernel/tasks/EnumerableAction.h"
#include "kernel/tasks/ParallelTask.h"
#include "kernel/tasks/SerializedTask.h"
#include "kernel/tasks/WaitTask.h"

namespace kernel {

TaskFactory* TaskFactory::application_ = nullptr;

TaskFactory::~TaskFactory() {
    // Only the registered factory clears the pointer; the end of another one must not unregister
    // it.
    if (application_ == this) application_ = nullptr;
}

TaskFactory& TaskFactory::Application() {
    if (!application_) application_ = &MakeLastingHost<TaskFactory>("TaskFactory");
    return *application_;
}

void TaskFactory::SetApplication(TaskFactory* factory) { application_ = factory; }

eng::Routine TaskFactory::WaitOnCondition(std::function<bool()> poller) {
    return EnumerableAction::WaitFor(std::move(poller));
}

std::shared_ptr<RoutineTask<>> TaskFactory::FromEnumerableAction(
    std::shared_ptr<IEnumerableAction<>> action) {
    // The explicit <void> selects the template. Without it overload resolution would prefer this
    // non-template function, which would then call itself without end.
    return FromEnumerableAction<void>(std::move(action));
}

std::shared_ptr<RoutineTask<>> TaskFactory::FromEnumerableAction(RoutineMaker routineFactory) {
    return FromEnumerableAction(EnumerableAction::Create(std::move(routineFactory)));
}

std::shared_ptr<ITask<>> TaskFactory::FromPredicate(std::function<bool()> poller,
                                                    std::string name) {
    return FromEnumerableAction(EnumerableAction::Create(
        [poller = std::move(poller)] { return WaitOnCondition(poller); }, 1, std::move(name)));
}

std::shared_ptr<ITask<>> TaskFactory::NullTask() {
    // The poller is true at its first test, so the task has no frame to wait for.
    return FromPredicate([] { return true; }, "NullTask");
}

std::shared_ptr<ITask<>> TaskFactory::FromAsyncOperation(
    std::function<eng::AsyncOperationPtr()> operationFactory) {
    return std::make_shared<AsyncOperationTask>(std::move(operationFactory), "");
}

std::shared_ptr<ITask<>> TaskFactory::FromAsyncOperation(eng::AsyncOperationPtr operation) {
    return std::make_shared<AsyncOperationTask>(std::move(operation), "");
}

std::shared_ptr<ITask<>> TaskFactory::GetWaiter(float time, int frames) {
    return std::make_shared<WaitTask>(this, time, frames);
}

std::shared_ptr<ITask<>> TaskFactory::Serialize(std::vector<std::shared_ptr<ITask<>>> tasks) {
    return std::make_shared<SerializedTask>(this, std::move(tasks));
}

std::shared_ptr<ITask<>> TaskFactory::Parallelize(std::vector<std::shared_ptr<ITask<>>> tasks) {
    auto task = std::make_shared<ParallelTask>(this, std::move(tasks));
    // Groups do not pass through the FromEnumerableAction template, so the policy is copied here
    // by hand.
    task->ExceptionHandling = exceptionHandling;
    return task;
}

}  // namespace kernel
