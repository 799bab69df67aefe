#pragma once
// Subscriptions of a framework provider to the event hub's events, left together when the
// provider goes. The hub belongs to the world: once it is gone there is nothing to leave.
#include <functional>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace publishing {

class HubListeners {
public:
    HubListeners() = default;
    HubListeners(const HubListeners&) = delete;
    HubListeners& operator=(const HubListeners&) = delete;
    ~HubListeners() { Clear(); }

    // The hub of the run, or null when there is none (nothing is then subscribed).
    YoxaEventSystem* Hub() {
        if (!hub_) hub_ = eng::Ref<YoxaEventSystem>(YoxaEventSystem::Instance());
        return hub_.Get();
    }
    template <class E, class H>
    void Listen(E& event, H handler) {
        const auto id = event.Subscribe(std::move(handler));
        leave_.push_back([&event, id] { event.Unsubscribe(id); });
    }
    void Clear() {
        if (hub_.Get()) {
            for (auto& leave : leave_) leave();
        }
        leave_.clear();
    }

private:
    eng::Ref<YoxaEventSystem> hub_;
    std::vector<std::function<void()>> leave_;
};

}  // namespace publishing
