#pragma once
// Draws a sprite at its object, tinted by a colour.
#include <memory>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"

namespace eng {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("sprite", sprite);
        v("color", color);
    }

protected:
    Bounds LocalBounds() const override { return sprite ? sprite->GetBounds() : Bounds{}; }
};

}  // namespace eng
