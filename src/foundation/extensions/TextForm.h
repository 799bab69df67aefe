#pragma once
// The text form of a value, as list texts and log lines print it: texts as they are, booleans as
// "True" and "False", numbers in the shortest form that reads back (with a decimal point whatever
// the locale), a pointee for a pointer, a bracketed list for a nested range, and ToString() for a
// type that has one. A null pointer has no text form: asking for it is an invalid argument.
#include <charconv>
#include <concepts>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace foundation {

template <class T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};

// Raw pointers and smart pointers: anything that tests as a boolean and dereferences.
template <class T>
concept PointerLike =
    !std::is_array_v<T> && !std::convertible_to<T, std::string_view> && requires(const T& p) {
    static_cast<bool>(p);
    *p;
};

template <class T>
std::string ToText(const T& value);

namespace detail {
template <std::ranges::input_range R>
std::string BracketedText(const R& range) {
    std::string text = "[";
    for (const auto& element : range) {
        text += ToText(element);
        text += ',';
    }
    if (text.size() > 1) text.pop_back();
    text += ']';
    return text;
}

template <class N>
std::string NumberText(N value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace detail

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (!value) throw std::invalid_argument("a missing element has no text form");
        }
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return detail::NumberText(value);
    } else if constexpr (std::is_enum_v<T>) {
        return detail::NumberText(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (HasToString<T>) {
        return value.ToString();
    } else if constexpr (PointerLike<T>) {
        if (!value) throw std::invalid_argument("a missing element has no text form");
        return ToText(*value);
    } else {
        static_assert(std::ranges::input_range<const T>, "no text form for this type");
        return detail::BracketedText(value);
    }
}

}  // namespace foundation
