#pragma once
// What "null" and "the same object" mean for the values that collections hold: raw and shared
// pointers can be null and are the same object when they point at the same thing; plain values
// are never null and are the same when equal.
#include <memory>
#include <type_traits>

namespace foundation {

template <class T>
struct ObjectIdentity {
    static bool IsNull(const T& value) {
        if constexpr (std::is_pointer_v<T>) {
            return value == nullptr;
        } else {
            (void)value;
            return false;
        }
    }
    static bool Same(const T& a, const T& b) { return a == b; }
};

template <class T>
struct ObjectIdentity<std::shared_ptr<T>> {
    static bool IsNull(const std::shared_ptr<T>& value) { return value == nullptr; }
    static bool Same(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
        return a.get() == b.get();
    }
};

}  // namespace foundation
