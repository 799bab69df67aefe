#pragma once
// What a UI control calls when it fires: methods bound by name to components (authored in
// content as {"target": {"ref": "id#Type"}, "method": "Name"}) and listeners added in code.
// Bound calls run first, in order; a call that fails or throws is logged and the rest still run.
// A bound call may carry a fixed text argument ("argument"), given to its method in place of the
// action's own value, so one method can serve several buttons.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/Arg.h"

namespace eng {

struct UiCall {
    Ref<Component> target;
    std::string method;
    std::optional<std::string> argument;

    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("method", method);
        v("argument", argument);
    }
};

template <class... A>
class UiAction {
public:
    std::vector<UiCall> calls;

    template <class V>
    void Fields(V& v) {
        v("calls", calls);
    }

    // The key removes this listener alone.
    int AddListener(std::function<void(A...)> listener) {
        listeners_.push_back({++lastKey_, std::move(listener)});
        return lastKey_;
    }
    void RemoveListener(int key) {
        std::erase_if(listeners_, [key](const Listener& entry) { return entry.first == key; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(A... args) const {
        for (const UiCall& call : calls) InvokeCall(call, ToArg(args...));
        // A listener may add listeners; those added during the call wait for the next one.
        const std::vector<Listener> listeners = listeners_;
        for (const auto& listener : listeners) InvokeListener([&] { listener.second(args...); });
    }

private:
    static meta::Arg ToArg() { return {}; }
    // Bound calls get plain values; anything else (a pointer event) reaches listeners only.
    template <class T>
    static meta::Arg ToArg(const T& value) {
        if constexpr (std::is_constructible_v<meta::Arg, T>)
            return meta::Arg(value);
        else
            return {};
    }

    using Listener = std::pair<int, std::function<void(A...)>>;
    std::vector<Listener> listeners_;
    int lastKey_ = 0;
};

// Shared by every kind of action: one bound call, and one listener with its exception caught.
void InvokeCall(const UiCall& call, const meta::Arg& arg);
void InvokeListener(const std::function<void()>& run);

}  // namespace eng
