#pragma once
// How big a text is drawn unwrapped: its widest line and the height of its lines, from the layout
// UI texts are drawn with (engine/text/TextLayout.h). The overlay GUI measures with it, so a label
// sized by either fits the other.
#include <string_view>

#include "engine/Math.h"

namespace eng::TextMetrics {

[[nodiscard]] Vector2 Size(std::string_view text, float fontSize);

}  // namespace eng::TextMetrics
