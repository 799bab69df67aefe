#include "kernel/tasks/AsyncOperationTask.h"

#include <stdexcept>

#include "engine/Time.h"
#include "kernel/tasks/RoutineStepper.h"

namespace kernel {

AsyncOperationTask::AsyncOperationTask(std::function<eng::AsyncOperationPtr()> operationFactory,
                                       std::string name)
    : _operationFactory(std::move(operationFactory)) {
    _name = std::move(name);
}

AsyncOperationTask::AsyncOperationTask(eng::AsyncOperationPtr operation, std::string name)
    : _operation(std::move(operation)) {
    _name = std::move(name);
}

const eng::AsyncOperationPtr& AsyncOperationTask::Operation() {
    if (!_operation && _operationFactory) _operation = _operationFactory();
    if (!_operation) throw std::runtime_error("no engine operation to wait for");
    return _operation;
}

eng::Routine AsyncOperationTask::Controller() {
    _startTime = eng::Time::RealTimeSinceStartup();
    const eng::AsyncOperationPtr operation = Operation();
    for (bool first = true;; first = false) {
        if (!first && operation->IsDone()) co_return;
        if (_timeout >= 0 && eng::Time::RealTimeSinceStartup() - _startTime >= _timeout) {
            InvokeDone(TaskEnding::Timeout);
            co_return;
        }
        co_yield eng::NextFrame{};
    }
}

TaskEnding AsyncOperationTask::Handle() {
    _startTime = eng::Time::RealTimeSinceStartup();
    if (Operation()->IsDone()) return TaskEnding::Done;
    RoutineStepper::LogGaveUp(_name);
    return TaskEnding::Timeout;
}

}  // namespace kernel
