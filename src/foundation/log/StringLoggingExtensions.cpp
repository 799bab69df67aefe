#include "foundation/log/StringLoggingExtensions.h"

#include <array>

namespace foundation {

std::string_view ColorName(Colors color) {
    static constexpr std::array<std::string_view, 21> kNames = {
        "aqua",  "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
        "green", "grey",   "lightblue", "lime",   "magenta", "maroon",   "navy",
        "olive", "purple", "red",       "silver", "teal",    "white",    "yellow",
    };
    const auto at = static_cast<std::size_t>(color);
    return at < kNames.size() ? kNames[at] : std::string_view();
}

namespace StringLoggingExtensions {

namespace {

std::string Wrap(std::string_view open, std::string_view message, std::string_view close) {
    std::string text;
    text.reserve(open.size() + message.size() + close.size());
    text.append(open).append(message).append(close);
    return text;
}

}  // namespace

std::string Colored(std::string_view message, Colors color) {
    return Colored(message, ColorName(color));
}

std::string Colored(std::string_view message, std::string_view colorCode) {
    return Wrap("<color=" + std::string(colorCode) + ">", message, "</color>");
}

std::string Sized(std::string_view message, int size) {
    return Wrap("<size=" + std::to_string(size) + ">", message, "</size>");
}

std::string Bold(std::string_view message) { return Wrap("<b>", message, "</b>"); }

std::string Italics(std::string_view message) { return Wrap("<i>", message, "</i>"); }

}  // namespace StringLoggingExtensions

}  // namespace foundation
