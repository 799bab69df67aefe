#include "data/models/InvariantParse.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace data {

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// from_chars takes a minus but no plus; a plus is dropped unless another sign follows it.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

// The whole text as a T, or nothing.
template <class T, class... Format>
std::optional<T> Whole(std::string_view text, Format... format) {
    text = WithoutPlus(Trimmed(text));
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, format...);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c =
            text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerWord[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<int32_t> InvariantParse::Int(std::string_view text) {
    return Whole<int32_t>(text, 10);
}

std::optional<float> InvariantParse::Float(std::string_view text) {
    const auto value = Whole<float>(text, std::chars_format::general);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<bool> InvariantParse::Bool(std::string_view text) {
    text = Trimmed(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace data
