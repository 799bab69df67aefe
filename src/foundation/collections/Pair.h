#pragma once
// A mutable holder of two values. It has no equality, hash or text form of its own.
#include <utility>

namespace foundation {

template <class TFirst, class TSecond>
struct Pair {
    TFirst First{};
    TSecond Second{};

    Pair() = default;
    Pair(TFirst first, TSecond second) : First(std::move(first)), Second(std::move(second)) {}
};

}  // namespace foundation
