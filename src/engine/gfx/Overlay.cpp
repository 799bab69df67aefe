/*
 * Records each draw with the colour and depth set at that moment; later changes don't touch it.
 */
#include "engine/gfx/Overlay.h"

namespace eng {

void Overlay::DrawTexture(Rect rect, std::shared_ptr<Asset> texture) {
    if (!texture) return;
    drawn_.push_back({rect, std::move(texture), color_, depth_});
}

void Overlay::Reset() {
    color_ = Color::White();
    depth_ = 0;
    drawn_.clear();
}

}  // namespace eng
