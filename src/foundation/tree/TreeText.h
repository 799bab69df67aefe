#pragma once
// The line format shared by the hierarchy and snapshot dumps: the indentation, a space, the name.
#include <string>
#include <string_view>

namespace foundation::detail {

inline void AppendTreeLine(std::string& text, std::string_view indentation, std::string_view name) {
    text.append(indentation).append(" ").append(name).append("\n");
}

}  // namespace foundation::detail
