#pragma once
// In-place list operations that need their own random source.
#include <chrono>
#include <cstddef>
#include <random>
#include <utility>

namespace foundation::ListUtils {

// Fisher-Yates from the end, with a random source made for the call and seeded from the clock.
template <class L>
void Shuffle(L& list) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    std::size_t n = list.size();
    while (n > 1) {
        const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
        --n;
        using std::swap;
        swap(list[k], list[n]);
    }
}

}  // namespace foundation::ListUtils
