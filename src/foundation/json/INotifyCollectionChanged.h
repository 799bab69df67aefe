// Change notification for document containers: the action, the subscriber type and the
// publisher interface.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace foundation::json {

class DataElement;

enum class CollectionAction : std::int32_t {
    Add = 0,
    Move = 1,
    Remove = 2,
    Replace = 3,
    Reset = 4
};

// A subscriber: a callable with an optional bound object, by which it can be unsubscribed
// together with the other handlers of that object.
template <class TItem>
class CollectionChangedEventHandler {
public:
    using Items = std::vector<TItem>;
    using Function = std::function<void(DataElement& sender, CollectionAction action,
                                        const Items& oldItems, const Items& newItems)>;

    explicit CollectionChangedEventHandler(Function function, const void* target = nullptr)
        : function_(std::move(function)), target_(target) {}

    const void* Target() const { return target_; }
    void operator()(DataElement& sender, CollectionAction action, const Items& oldItems,
                    const Items& newItems) const {
        function_(sender, action, oldItems, newItems);
    }

private:
    Function function_;
    const void* target_;
};

template <class TItem>
class INotifyCollectionChanged {
public:
    using Handler = CollectionChangedEventHandler<TItem>;
    using HandlerPtr = std::shared_ptr<Handler>;

    virtual ~INotifyCollectionChanged() = default;
    // Adds a strong subscription, unless this handler already has one.
    virtual void Subscribe(const HandlerPtr& handler) = 0;
    // Ends the handler's strong subscription.
    virtual void UnSubscribe(const HandlerPtr& handler) = 0;
    // Ends every strong subscription of handlers bound to the target.
    virtual void UnSubscribe(const void* target) = 0;
};

}  // namespace foundation::json
