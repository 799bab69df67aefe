/*
 * Adds the padding to the measured text: 50 by 16 with 4 all round needs 58 by 24.
 */
#include "engine/gui/GuiStyle.h"

#include "engine/ui/TextMetrics.h"

namespace eng {

Vector2 GuiStyle::CalcSize(std::string_view text) const {
    const Vector2 size = TextMetrics::Size(text, static_cast<float>(fontSize));
    return {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom};
}

}  // namespace eng
