#pragma once
// An allocator whose containers leave new elements unwritten, for buffers that are filled right
// after they are made (a render target's pixels, set band by band by the draw helpers): the
// thread that makes the buffer neither writes nor faults in its pages. Only for types that any
// bytes make (pixels, floats), and only where every element is written before it is read.
#include <memory>
#include <utility>

namespace eng {

template <typename T>
class UninitialisedAllocator : public std::allocator<T> {
public:
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };

    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}  // as the standard one

    // Made without a value: left as the memory holds it.
    template <typename U>
    void construct(U*) noexcept {}
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        std::construct_at(place, std::forward<Args>(args)...);
    }
};

}  // namespace eng
