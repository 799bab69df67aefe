#pragma once
// A rectangle of a texture shown as a picture in the scene: its pivot is the point the sprite is
// placed by, and pixelsPerUnit pixels make one world unit. Its border marks the edges that a
// sliced or tiled UI image keeps at their size.
#include <memory>

#include "engine/Asset.h"
#include "engine/Geometry.h"

namespace eng {

class Texture2D;

class Sprite : public Asset {
public:
    // `pivot` is normalised over the rectangle: (0.5, 0.5) is its centre. `border` is in pixels
    // (x left, y bottom, z right, w top); a negative or non-finite side is 0, and each pair is cut
    // to the rectangle.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot, float pixelsPerUnit = 100,
                                          Vector4 border = {});

    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    Rect GetRect() const { return rect_; }
    // In pixels from the rectangle's bottom left.
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 Border() const { return border_; }
    // The sprite's extent in its own space, in world units around the pivot.
    Bounds GetBounds() const;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100;
    Vector4 border_;
};

}  // namespace eng
