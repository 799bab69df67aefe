// The subscriber lists shared by the observable object and array: strong subscriptions, which
// last until UnSubscribe, and weak ones, which last as long as a retainer keeps the handler.
#pragma once

#include <algorithm>

#include "foundation/json/INotifyCollectionChanged.h"

namespace foundation::json {

template <class TBase, class TItem>
class ObservableNode : public TBase, public INotifyCollectionChanged<TItem> {
public:
    using typename INotifyCollectionChanged<TItem>::Handler;
    using typename INotifyCollectionChanged<TItem>::HandlerPtr;
    using Items = typename Handler::Items;

    void Subscribe(const HandlerPtr& handler) override {
        if (std::find(_handlers.begin(), _handlers.end(), handler) == _handlers.end()) {
            _handlers.push_back(handler);
        }
    }
    // A weak subscription (the same handler may have several): the retainer, anything with
    // Retain(handler), keeps the handler alive; once it lets go, the subscription ends.
    template <class TRetainer>
    void Subscribe(TRetainer& retainer, const HandlerPtr& handler) {
        _autoReleaseHandlers.push_back(handler);
        retainer.Retain(handler);
    }
    void UnSubscribe(const HandlerPtr& handler) override {
        const auto found = std::find(_handlers.begin(), _handlers.end(), handler);
        if (found != _handlers.end()) _handlers.erase(found);
    }
    void UnSubscribe(const void* target) override {
        for (auto i = _handlers.size(); i-- > 0;) {
            if (_handlers[i]->Target() == target)
                _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

protected:
    // Calls the strong subscribers, then the live weak ones, each in subscription order. A
    // subscriber's exception ends the notification and reaches the caller.
    void InvokeHandlers(CollectionAction action, const Items& newItems, const Items& oldItems) {
        // Snapshots: a subscriber may subscribe or unsubscribe while it is called.
        const auto strong = _handlers;
        for (const auto& handler : strong) (*handler)(*this, action, oldItems, newItems);
        std::erase_if(_autoReleaseHandlers, [](const auto& weak) { return weak.expired(); });
        const auto weak = _autoReleaseHandlers;
        for (const auto& entry : weak) {
            if (const auto handler = entry.lock()) (*handler)(*this, action, oldItems, newItems);
        }
    }

private:
    std::vector<HandlerPtr> _handlers;
    std::vector<std::weak_ptr<Handler>> _autoReleaseHandlers;
};

}  // namespace foundation::json
