#pragma once
// A rectangle of a texture shown as a picture in the scene: its pivot is the point the sprite is
// placed by, and pixelsPerUnit pixels make one world unit.
#include <memory>

#include "engine/Asset.h"
#include "engine/Geometry.h"

namespace eng {

class Texture2D;

class Sprite : public Asset {
public:
    // `pivot` is normalised over the rectangle: (0.5, 0.5) is its centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot, float pixelsPerUnit = 100);

    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    Rect GetRect() const { return rect_; }
    // In pixels from the rectangle's bottom left.
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // The sprite's extent in its own space, in world units around the pivot.
    Bounds GetBounds() const;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100;
};

}  // namespace eng
