#pragma once
// How a make-up category applies its items: by swapping the renderer's texture, or by painting
// the item's pattern through a brush into a canvas layer of a layered paint kit.
#include <string>

#include "engine/Geometry.h"
#include "kit/role/paint/QuibMakeupTypes.h"

namespace role {

class QuibMakeupCategoryPaintData {
public:
    explicit QuibMakeupCategoryPaintData(QuibMakeupPaintType type) : paintType(type) {}
    virtual ~QuibMakeupCategoryPaintData() = default;

    QuibMakeupPaintType paintType;
};

class QuibMakeupCategoryPaintData_ChangeTexture : public QuibMakeupCategoryPaintData {
public:
    QuibMakeupCategoryPaintData_ChangeTexture()
        : QuibMakeupCategoryPaintData(QuibMakeupPaintType::ChangeTexture) {}
};

class QuibMakeupCategoryPaintData_PaintTexture : public QuibMakeupCategoryPaintData {
public:
    QuibMakeupCategoryPaintData_PaintTexture()
        : QuibMakeupCategoryPaintData(QuibMakeupPaintType::PaintTexture) {}

    // Resource paths; an empty mask path lets paint go anywhere.
    std::string paintMaskPath;
    std::string paintBrushPath;
    eng::Vector2 BrushSize{1, 1};
    // The canvas layer of the kit the category paints into.
    int paintLayerId = 0;
    // Paint through the blend-colour executor.
    bool paintBlendColor = false;
    // For the game's camera; the control does not read it.
    bool faceToCameraWhenPaint = false;
};

}  // namespace role
