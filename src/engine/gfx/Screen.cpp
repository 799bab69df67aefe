/*
 * Sets the one static screen state, forcing each value into a usable range before storing it.
 */
#include "engine/gfx/Screen.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Screen::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    safeArea_ = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void Screen::SetDpi(float dpi) { dpi_ = std::isfinite(dpi) && dpi > 0 ? dpi : 0; }

void Screen::SetSafeArea(Rect area) {
    const auto clamp = [](float value, float high) {
        return std::isfinite(value) ? std::clamp(value, 0.0f, high) : 0.0f;
    };
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    const float xMin = clamp(area.x, w);
    const float yMin = clamp(area.y, h);
    // Edges, not sizes, are clamped: on a 1920 wide screen, x 1800 with width 300 gives edges 1800
    // and 1920, so width 120; a negative width gives 0.
    const float xMax = std::max(xMin, clamp(area.x + area.width, w));
    const float yMax = std::max(yMin, clamp(area.y + area.height, h));
    safeArea_ = {xMin, yMin, xMax - xMin, yMax - yMin};
}

}  // namespace eng
