#pragma once
// A routine host that also makes tasks: routine tasks from routines, actions and predicates,
// engine-operation tasks, timed waits, and serial and parallel groups, all on this host and under
// its exception policy.
//
//   auto task = factory.FromEnumerableAction(LoadRoutine);
//   task->Start([](TaskEnding ending) { ... }, 5.0f);   // 5 s of game time
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kernel/tasks/ExceptionHandling.h"
#include "kernel/tasks/ITaskFactory.h"
#include "kernel/tasks/RoutineFactory.h"

namespace kernel {

class TaskFactory : public RoutineFactory, public virtual ITaskFactory {
public:
    using ExceptionHandling = kernel::ExceptionHandling;

    // Copied into every routine task this factory makes.
    ExceptionHandling exceptionHandling = ExceptionHandling::ReportAsError;

    std::shared_ptr<ITask<>> FromPredicate(std::function<bool()> poller, std::string name) override;
    std::shared_ptr<ITask<>> FromAsyncOperation(
        std::function<eng::AsyncOperationPtr()> operationFactory) override;
    std::shared_ptr<ITask<>> FromAsyncOperation(eng::AsyncOperationPtr operation) override;
    std::shared_ptr<ITask<>> NullTask() override;
    std::shared_ptr<ITask<>> GetWaiter(float time, int frames) override;
    std::shared_ptr<ITask<>> Serialize(std::vector<std::shared_ptr<ITask<>>> tasks) override;
    // A routine task named "parallelization of {n} tasks". It ends with the first failing
    // member's ending, if any; when it times out or is cancelled it cancels its members.
    std::shared_ptr<ITask<>> Parallelize(std::vector<std::shared_ptr<ITask<>>> tasks) override;
    std::shared_ptr<RoutineTask<>> FromEnumerableAction(RoutineMaker routineFactory) override;
    std::shared_ptr<RoutineTask<>> FromEnumerableAction(
        std::shared_ptr<IEnumerableAction<>> action) override;
    template <class T>
    std::shared_ptr<RoutineTask<T>> FromEnumerableAction(
        std::shared_ptr<IEnumerableAction<T>> action) {
        auto task = std::make_shared<RoutineTask<T>>(this, std::move(action));
        task->ExceptionHandling = exceptionHandling;
        return task;
    }

    // Tests the poller at once and then once per frame; ends when it returns true.
    static eng::Routine WaitOnCondition(std::function<bool()> poller);

    // The application's task factory, where tasks made without one run (the kernel registers
    // itself); when none is registered, a new one on an object that survives scene loads.
    static TaskFactory& Application();
    static void SetApplication(TaskFactory* factory);
    ~TaskFactory() override;

    template <class V>
    void Fields(V& v) {
        FrameDispatcher::Fields(v);
        v("exceptionHandling", exceptionHandling);
    }

private:
    static TaskFactory* application_;
};

}  // namespace kernel
