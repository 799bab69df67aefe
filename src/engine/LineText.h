#pragma once
// What a log call takes as its text: the text itself, or a callable that makes it and runs only
// when the line passes its filter, so a filtered line costs no formatting.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

template <class F>
concept TextMaker =
    std::invocable<F&> && std::convertible_to<std::invoke_result_t<F&>, std::string> &&
    !std::convertible_to<F, std::string_view>;

template <class T>
concept LineText = std::convertible_to<T, std::string_view> || TextMaker<T>;

}  // namespace eng
