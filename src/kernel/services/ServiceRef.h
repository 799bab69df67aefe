#pragma once
// A handle to a service provider that never dangles. A provider made in code (a factory's
// product, a default service) is owned through its shared pointer; a provider that the world owns
// (a component of the kernel object) is only watched and reads empty once the world has freed it.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/Object.h"
#include "foundation/log/Debugger.h"
#include "meta/InjectVisitor.h"

namespace kernel {

template <class T>
class ServiceRef {
public:
    ServiceRef() = default;
    ServiceRef(std::nullptr_t) {}
    // Shares ownership of a provider made in code.
    template <class U>
    requires std::is_convertible_v<U*, T*> ServiceRef(std::shared_ptr<U> owned)
        : ptr_(owned.get()), owner_(std::move(owned)) {}
    // Watches a provider that the world owns; a plain object must come as a shared pointer.
    static ServiceRef Watch(T* worldObject) {
        ServiceRef ref;
        if (!worldObject) return ref;
        const auto* object = dynamic_cast<const eng::Object*>(worldObject);
        foundation::Debugger::Assert(object != nullptr,
                                     "only a world object can be watched by a service handle");
        ref.ptr_ = worldObject;
        ref.life_ = object->LifeToken();
        ref.watched_ = true;
        return ref;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> ServiceRef(const ServiceRef<U>& other)
        : ptr_(other.ptr_), owner_(other.owner_), life_(other.life_), watched_(other.watched_) {}

    T* Get() const { return watched_ && life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The same provider viewed as U; empty when it is gone or is no U.
    template <class U>
    ServiceRef<U> As() const {
        ServiceRef<U> ref;
        ref.ptr_ = dynamic_cast<U*>(Get());
        if (!ref.ptr_) return ref;
        ref.owner_ = owner_;
        ref.life_ = life_;
        ref.watched_ = watched_;
        return ref;
    }

    friend bool operator==(const ServiceRef& a, const ServiceRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const ServiceRef& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <class U>
    friend class ServiceRef;

    T* ptr_ = nullptr;
    std::shared_ptr<void> owner_;
    std::weak_ptr<const void> life_;
    bool watched_ = false;
};

}  // namespace kernel

// An injection point of type ServiceRef<T> watches a world object bound for T and shares the
// ownership of anything else the context made.
template <class T>
struct meta::InjectTraits<kernel::ServiceRef<T>> {
    using Key = T;
    static constexpr bool kKeepsOwner = true;
    static constexpr bool kWatches = true;
    static void Assign(kernel::ServiceRef<T>& field, const Resolved& found) {
        auto* object = static_cast<T*>(found.object);
        field = found.worldOwned ? kernel::ServiceRef<T>::Watch(object)
                                 : kernel::ServiceRef<T>(std::shared_ptr<T>(found.owner, object));
    }
};
