#pragma once
// A typed weak reference to a shared object: holding it does not keep the target alive, and
// Target() reads null once the last owner has let go.
#include <memory>

namespace foundation {

template <class T>
class WeakReference {
public:
    explicit WeakReference(const std::shared_ptr<T>& target) : target_(target) {}
    // There is no resurrection here: a long reference tracks its target exactly like a short one.
    WeakReference(const std::shared_ptr<T>& target, bool /*trackResurrection*/) : target_(target) {}

    std::shared_ptr<T> Target() const { return target_.lock(); }
    void SetTarget(const std::shared_ptr<T>& value) { target_ = value; }
    bool IsAlive() const { return !target_.expired(); }

private:
    std::weak_ptr<T> target_;
};

}  // namespace foundation
