#pragma once
// Calling a callback that may not be set.
#include <functional>
#include <utility>

namespace foundation::ActionExtensions {

template <class... A, class... Args>
void SafeFire(const std::function<void(A...)>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace foundation::ActionExtensions
