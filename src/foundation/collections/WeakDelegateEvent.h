#pragma once
// An event that holds its callbacks weakly: a subscriber keeps its callback alive, the event does
// not, so a subscriber that goes away simply drops out. Invoke prunes the dead entries, then calls
// each live callback in subscription order (an Info line "calling delegate <type>" each).
// Callbacks may subscribe or unsubscribe during Invoke; the walk uses the list as it was.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/collections/WeakReference.h"
#include "foundation/log/CoreLogger.h"
#include "meta/TypeName.h"

namespace foundation {

template <class T>
inline constexpr bool IsCallbackType = false;
template <class R, class... A>
inline constexpr bool IsCallbackType<std::function<R(A...)>> = true;

template <class TDelegate>
class WeakDelegateEvent {
    static_assert(IsCallbackType<TDelegate>, "WeakDelegateEvent needs a std::function type");

public:
    WeakDelegateEvent() = default;

    void Add(const std::shared_ptr<TDelegate>& callback) {
        if (callback) callbacks_.emplace_back(callback);
    }
    // Removes every entry of this very callback object.
    void Remove(const std::shared_ptr<TDelegate>& callback) {
        std::erase_if(callbacks_, [&](const WeakReference<TDelegate>& entry) {
            return entry.Target() == callback;
        });
    }

    template <class... Args>
    void Invoke(Args&&... args) {
        std::erase_if(callbacks_,
                      [](const WeakReference<TDelegate>& entry) { return !entry.IsAlive(); });
        std::vector<std::shared_ptr<TDelegate>> live;
        live.reserve(callbacks_.size());
        for (const auto& entry : callbacks_) {
            if (auto target = entry.Target()) live.push_back(std::move(target));
        }
        for (const auto& callback : live) {
            if (!*callback) continue;
            CoreLogger::LogInfo(
                [] { return "calling delegate " + std::string(meta::FullTypeName<TDelegate>()); });
            (*callback)(args...);
        }
    }

    std::size_t Count() const { return callbacks_.size(); }

private:
    std::vector<WeakReference<TDelegate>> callbacks_;
};

}  // namespace foundation
