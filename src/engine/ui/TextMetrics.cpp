/*
 * Shapes the text, lays it out with default settings apart from the font size, and returns the
 * layout's extent.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/text/TextLayout.h"

namespace eng::TextMetrics {

Vector2 Size(std::string_view text, float fontSize) {
    TextSettings settings;
    settings.fontSize = fontSize;
    const TextLayout layout = TextLayout::Make(ShapedText::Shape(text), settings, {});
    return {layout.width, layout.height};
}

}  // namespace eng::TextMetrics
