#pragma once
// Progress views over things that report their own progress, read live on every call.
#include <memory>

#include "engine/Routine.h"
#include "kernel/tasks/ITask.h"

namespace kernel {

class Progress {
public:
    // Reads the engine operation's own progress each time; it keeps the operation, not a copy.
    class AsyncOperationProgress : public IProgress {
    public:
        explicit AsyncOperationProgress(eng::AsyncOperationPtr operation)
            : operation_(std::move(operation)) {}
        float Progress() const override { return operation_ ? operation_->Progress() : 0.0f; }

    private:
        eng::AsyncOperationPtr operation_;
    };

    static std::shared_ptr<AsyncOperationProgress> FromAsyncOperation(
        eng::AsyncOperationPtr operation) {
        return std::make_shared<AsyncOperationProgress>(std::move(operation));
    }
};

}  // namespace kernel
