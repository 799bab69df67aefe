#include "engine/gui/GuiStyle.h"

#include <algorithm>

#include "engine/ui/TextMetrics.h"

namespace eng {

Vector2 GuiStyle::CalcSize(std::string_view text) const {
    const auto size = static_cast<float>(fontSize);
    const auto lines = static_cast<float>(1 + std::count(text.begin(), text.end(), '\n'));
    return {TextMetrics::Width(text, size) + padding.left + padding.right,
            lines * size + padding.top + padding.bottom};
}

}  // namespace eng
