#pragma once
// Whether a value is a number, as the JSON document model needs to know: the signed and unsigned
// integers of 8 to 64 bits and the floating-point types are; booleans, characters, pointers, texts
// and anything else are not. An empty optional, a null pointer or an empty std::any is no number;
// a full optional or std::any is judged by what it holds.
#include <any>
#include <optional>
#include <type_traits>

namespace foundation::ObjectExtensions {

template <class T>
inline constexpr bool IsNumberType =
    (std::is_integral_v<T> || std::is_floating_point_v<T>) && !std::is_same_v<T, bool> &&
    !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
    !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

bool IsNumber(const std::any& value);

template <class T>
bool IsNumber(const T&) {
    return IsNumberType<std::remove_cv_t<T>>;
}

template <class T>
bool IsNumber(const std::optional<T>& value) {
    return value.has_value() && IsNumberType<std::remove_cv_t<T>>;
}

}  // namespace foundation::ObjectExtensions
