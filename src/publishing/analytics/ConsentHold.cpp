#include "publishing/analytics/ConsentHold.h"

#include "engine/Console.h"

namespace publishing {

void ConsentHold::Send(std::function<void()> send) {
    if (!send) return;
    if (released_) {
        send();
        return;
    }
    if (waiting_.size() >= kCapacity) {
        waiting_.pop_front();
        if (!warned_) {
            warned_ = true;
            eng::Console::LogWarning(
                "YoxaAnalyticsService:: more than 200 events wait for consent; dropping the "
                "oldest");
        }
    }
    waiting_.push_back(std::move(send));
}

void ConsentHold::Release() {
    // A send that logs again meanwhile waits behind those that waited longer.
    while (!waiting_.empty()) {
        auto send = std::move(waiting_.front());
        waiting_.pop_front();
        send();
    }
    released_ = true;
}

}  // namespace publishing
