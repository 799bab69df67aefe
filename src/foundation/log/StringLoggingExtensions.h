#pragma once
// Rich-text wrappers for log text that a styled console shows coloured, sized, bold or italic.
// Each returns new text; they nest (a coloured tag made bold).
#include <string>
#include <string_view>

namespace foundation {

// Colour names of the rich-text markup; the markup carries the enumerator's name.
enum class Colors {
    aqua,
    black,
    blue,
    brown,
    cyan,
    darkblue,
    fuchsia,
    green,
    grey,
    lightblue,
    lime,
    magenta,
    maroon,
    navy,
    olive,
    purple,
    red,
    silver,
    teal,
    white,
    yellow,
};

std::string_view ColorName(Colors color);

namespace StringLoggingExtensions {

std::string Colored(std::string_view message, Colors color);
std::string Colored(std::string_view message, std::string_view colorCode);
std::string Sized(std::string_view message, int size);
std::string Bold(std::string_view message);
std::string Italics(std::string_view message);

}  // namespace StringLoggingExtensions

}  // namespace foundation
