#include "engine/gfx/Sprite.h"

#include "engine/gfx/Texture2D.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = {pivot.x * rect.width, pivot.y * rect.height};
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return sprite;
}

Bounds Sprite::GetBounds() const {
    const float unit = 1 / pixelsPerUnit_;
    return {{(rect_.width * 0.5f - pivot_.x) * unit, (rect_.height * 0.5f - pivot_.y) * unit, 0},
            {rect_.width * 0.5f * unit, rect_.height * 0.5f * unit, 0}};
}

}  // namespace eng
