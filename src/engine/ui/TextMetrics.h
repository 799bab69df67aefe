#pragma once
// How wide a text is drawn, headless: half the font size per character (a UTF-8 code point).
// UI texts and the overlay GUI measure with this one rule, so a label sized by either fits the
// other.
#include <string_view>

namespace eng::TextMetrics {

[[nodiscard]] float Width(std::string_view text, float fontSize);

}  // namespace eng::TextMetrics
