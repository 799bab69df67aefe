/*
 * Builds sprites from a texture rectangle, turning the arguments into pixel values that GetBounds
 * later scales to world units.
 */
#include "engine/gfx/Sprite.h"

#include <cmath>

#include "engine/gfx/Texture2D.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = {pivot.x * rect.width, pivot.y * rect.height};
    // The comparison is false for NaN too, so that also falls back to 100.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    const auto side = [](float pixels) { return std::isfinite(pixels) && pixels > 0 ? pixels : 0; };
    // Two sides that together pass the rectangle shrink in proportion.
    const auto pair = [&](float& low, float& high, float size) {
        low = side(low);
        high = side(high);
        if (low + high > size) {
            // Left 30 and right 90 on a width of 60 give scale 0.5, so 15 and 45 remain.
            const float scale = size > 0 ? size / (low + high) : 0;
            low *= scale;
            high *= scale;
        }
    };
    pair(border.x, border.z, rect.width);
    pair(border.y, border.w, rect.height);
    sprite->border_ = border;
    return sprite;
}

Bounds Sprite::GetBounds() const {
    const float unit = 1 / pixelsPerUnit_;
    // A 100 x 50 rectangle at 100 pixels per unit with its pivot at the bottom left has its centre
    // at (0.5, 0.25) and half sizes of 0.5 and 0.25.
    return {{(rect_.width * 0.5f - pivot_.x) * unit, (rect_.height * 0.5f - pivot_.y) * unit, 0},
            {rect_.width * 0.5f * unit, rect_.height * 0.5f * unit, 0}};
}

}  // namespace eng
