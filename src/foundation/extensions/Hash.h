#pragma once
// 32-bit hashes that are the same on every run and every machine, so that combined hashes of
// records can be compared across runs: integers hash to their own value (64-bit ones fold their
// halves), texts by the polynomial 31 over their bytes, a null pointer to 0 and any other pointer
// to its pointee's hash, and a type with GetHashCode() by that.
#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "foundation/extensions/TextForm.h"

namespace foundation {

template <class T>
concept HasGetHashCode = requires(const T& t) {
    { t.GetHashCode() } -> std::convertible_to<int32_t>;
};

namespace detail {
constexpr int32_t FoldHash(uint64_t bits) {
    return static_cast<int32_t>(static_cast<uint32_t>(bits ^ (bits >> 32)));
}

constexpr int32_t TextHash(std::string_view text) {
    uint32_t h = 0;
    for (const char c : text) h = h * 31u + static_cast<unsigned char>(c);
    return static_cast<int32_t>(h);
}
}  // namespace detail

template <class T>
int32_t HashOf(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (!value) return 0;
        }
        return detail::TextHash(std::string_view(value));
    } else if constexpr (std::is_enum_v<T>) {
        return HashOf(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::integral<T>) {
        if constexpr (sizeof(T) <= 4)
            return static_cast<int32_t>(value);
        else
            return detail::FoldHash(static_cast<uint64_t>(value));
    } else if constexpr (std::same_as<T, float>) {
        // 0.0 and -0.0 are equal, so they hash alike.
        return value == 0.0f ? 0 : std::bit_cast<int32_t>(value);
    } else if constexpr (std::same_as<T, double>) {
        return value == 0.0 ? 0 : detail::FoldHash(std::bit_cast<uint64_t>(value));
    } else if constexpr (HasGetHashCode<T>) {
        return value.GetHashCode();
    } else if constexpr (PointerLike<T>) {
        return value ? HashOf(*value) : 0;
    } else {
        return detail::FoldHash(static_cast<uint64_t>(std::hash<T>{}(value)));
    }
}

}  // namespace foundation
