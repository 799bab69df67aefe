#pragma once
// A brush: its alpha mask, the texels one tap covers, the largest distance between the taps
// spaced along a stroke and the colour the pattern is mixed with.
#include "engine/Geometry.h"
#include "kit/role/paint/QuibMakeupMask.h"

namespace role {

class QuibMakeupBrush : public QuibMakeupMask {
public:
    QuibMakeupBrush(QuibMakeupMask mask, eng::Vector2 size, eng::Color32 mixColor,
                    eng::Vector2 maxSpacing);
    // Taps at most half the size apart.
    QuibMakeupBrush(QuibMakeupMask mask, eng::Vector2 size, eng::Color32 mixColor);
    // The mask's own size, taps half of it apart, mixed with grey.
    explicit QuibMakeupBrush(QuibMakeupMask mask);

    eng::Vector2 Size() const { return size_; }
    // At least one texel on each axis; the spacing is kept within the new size.
    void SetSize(eng::Vector2 size);
    void SetSize(float size) { SetSize(eng::Vector2{size, size}); }
    eng::Vector2 Extents() const { return extents_; }

    eng::Vector2 PointMaxSpacing() const { return maxSpacing_; }
    // Per axis: at most the size, at least an eighth of it and at least one texel.
    void SetPointMaxSpacing(eng::Vector2 spacing);

    eng::Color32 MixColor;

private:
    void ClampSpacing();

    eng::Vector2 size_{1, 1};
    eng::Vector2 extents_{0.5f, 0.5f};
    eng::Vector2 maxSpacing_{1, 1};
};

}  // namespace role
