/*
 * Holds completion handlers until the operation ends, then runs them in subscription order.
 */
#include "engine/AsyncOperation.h"

namespace eng {

void AsyncOperation::OnCompleted(std::function<void()> handler) {
    if (done_) {
        handler();
    } else {
        completed_.push_back(std::move(handler));
    }
}

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1;
    // done_ is already set, so a handler that subscribes now runs at once.
    auto handlers = std::move(completed_);
    completed_.clear();
    for (auto& handler : handlers) handler();
}

}  // namespace eng
