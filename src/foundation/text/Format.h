#pragma once
// Composite formatting for log lines and texts: "{0}", "{1}" ... in the pattern are replaced by
// the text form of the argument of that position (ToText; booleans read "True" and "False" as
// the framework's lines print them). "{{" and "}}" stand for single braces; a placeholder without
// an argument is kept as it stands.
#include <array>
#include <string>
#include <string_view>

#include "foundation/extensions/TextForm.h"

namespace foundation {

namespace detail {
std::string FormatTexts(std::string_view pattern, const std::string* args, size_t count);

template <class T>
std::string FormatArg(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else {
        return ToText(value);
    }
}
}  // namespace detail

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> texts{detail::FormatArg(args)...};
    return detail::FormatTexts(pattern, texts.data(), texts.size());
}

}  // namespace foundation
