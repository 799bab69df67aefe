#pragma once
// Whether a value is a number, as the JSON document model needs to know: the signed and unsigned
// integers of 8 to 64 bits, the floating-point types and decimal types are; booleans, characters,
// pointers, texts and anything else are not. An empty optional, a null pointer or an empty
// std::any is no number; a full optional or std::any is judged by what it holds.
//
// The pointer-sized integers are no numbers: here they are pointers (std::intptr_t and
// std::uintptr_t are only other names of the 64-bit integers, which are numbers). C++ has no
// decimal type of its own: a decimal type says it is one by specialising IsDecimalType, and is
// known inside a std::any once RegisterDecimalType has named it.
#include <any>
#include <optional>
#include <type_traits>
#include <typeindex>

namespace foundation::ObjectExtensions {

template <class T>
inline constexpr bool IsDecimalType = false;

template <class T>
inline constexpr bool IsNumberType = ((std::is_integral_v<T> ||
                                       std::is_floating_point_v<T>)&&!std::is_same_v<T, bool> &&
                                      !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
                                      !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                                      !std::is_same_v<T, char32_t>) ||
                                     IsDecimalType<T>;

// Adds a decimal type to those a std::any is tested against; true, so it can initialise a constant.
bool RegisterDecimalType(std::type_index type);
template <class T>
bool RegisterDecimalType() {
    static_assert(IsDecimalType<T>, "specialise IsDecimalType first");
    return RegisterDecimalType(typeid(T));
}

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
