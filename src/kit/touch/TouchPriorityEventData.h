#pragma once
// One gesture type's handlers. A record travels to them untyped (TouchData); the typed form
// passes it on only when it holds the handlers' record type, and tells the handlers of a
// continuous gesture that their gesture was taken away by an empty ended record.
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "kit/touch/PriorityTouchType.h"
#include "platform/gesture/GestureRecords.h"

namespace kit {

// A gesture record of some type, borrowed for one delivery.
struct TouchData {
    const std::type_info* type = nullptr;
    const void* record = nullptr;

    template <class T>
    static TouchData Of(const T& record) {
        return {&typeid(T), &record};
    }
    template <class T>
    const T* As() const {
        return type && *type == typeid(T) ? static_cast<const T*>(record) : nullptr;
    }
};

class TouchPriorityEventData {
public:
    explicit TouchPriorityEventData(PriorityTouchType touchType) : TouchType(touchType) {}
    virtual ~TouchPriorityEventData() = default;

    const PriorityTouchType TouchType;

    [[nodiscard]] virtual bool HasListener() const = 0;
    virtual void ProcessTouch(const TouchData& touchData) = 0;
    virtual void CancelTouchProcess() = 0;
    // The handlers' record type, for the log line of a mismatch.
    [[nodiscard]] virtual const std::type_info& DataType() const = 0;
};

template <class T>
class TouchPriorityGenericEventData : public TouchPriorityEventData {
public:
    // A handler and the token it is removed by.
    struct Handler {
        // Shared, so that a delivery keeps a handler alive that removes itself.
        std::shared_ptr<const std::function<void(const T&)>> call;
        const void* token = nullptr;
        bool removed = false;  // removed during a delivery; erased when the delivery ends
    };

    using TouchPriorityEventData::TouchPriorityEventData;

    std::vector<Handler> OnTouch;

    void Add(std::function<void(const T&)> handler, const void* token) {
        OnTouch.push_back(
            {std::make_shared<const std::function<void(const T&)>>(std::move(handler)), token});
    }
    // The first handler added with this token.
    void Remove(const void* token) {
        const auto found = std::find_if(OnTouch.begin(), OnTouch.end(), [token](const Handler& h) {
            return h.token == token && !h.removed;
        });
        if (found == OnTouch.end()) return;
        if (deliveries_ > 0)
            found->removed = true;
        else
            OnTouch.erase(found);
    }

    bool HasListener() const override {
        return std::any_of(OnTouch.begin(), OnTouch.end(),
                           [](const Handler& h) { return !h.removed; });
    }
    // Every handler listed when the delivery starts hears it, whatever the handlers add or remove
    // meanwhile: changes take effect from the next delivery. The list is walked in place, so a
    // delivery allocates nothing.
    void ProcessTouch(const TouchData& touchData) override {
        const T* record = touchData.As<T>();
        if (!record || OnTouch.empty()) return;
        const std::size_t listed = OnTouch.size();
        DeliveryScope scope(*this);
        for (std::size_t i = 0; i < listed; ++i) {
            const auto call = OnTouch[i].call;  // the list may grow under the call
            (*call)(*record);
        }
    }
    void CancelTouchProcess() override {
        if constexpr (std::is_base_of_v<gest::ContinuousGesture, T>) {
            T ended{};
            ended.State = gest::GestureRecognitionState::Ended;
            ProcessTouch(TouchData::Of(ended));
        }
    }
    const std::type_info& DataType() const override { return typeid(T); }

private:
    // Counts a delivery, also one a handler starts; the outermost one erases what was removed.
    class DeliveryScope {
    public:
        explicit DeliveryScope(TouchPriorityGenericEventData& data) : data_(data) {
            ++data_.deliveries_;
        }
        ~DeliveryScope() {
            if (--data_.deliveries_ == 0)
                std::erase_if(data_.OnTouch, [](const Handler& h) { return h.removed; });
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        TouchPriorityGenericEventData& data_;
    };

    int deliveries_ = 0;
};

}  // namespace kit
