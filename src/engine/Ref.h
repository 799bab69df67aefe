#pragma once
// A weak reference to an engine object or component. It reads empty once the object is freed,
// so code may keep one across frames without owning the object.
#include <concepts>
#include <memory>

#include "engine/Object.h"
#include "meta/InjectVisitor.h"

namespace eng {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) token_ = static_cast<const Object*>(object)->LifeToken();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace eng

// An injection point of type Ref<T> takes the object bound for T, weakly.
template <class T>
struct meta::InjectTraits<eng::Ref<T>> {
    using Key = T;
    static constexpr bool kKeepsOwner = false;
    static constexpr bool kWatches = true;
    static void Assign(eng::Ref<T>& field, const Resolved& found) {
        field = eng::Ref<T>(static_cast<T*>(found.object));
    }
};
