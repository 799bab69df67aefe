/*
 * Keeps a brush's size, half-size and tap spacing consistent. The constructors funnel into the one
 * that calls SetSize, and both setters end in ClampSpacing, so the spacing is back in range after
 * either value changes.
 */
#include "kit/role/paint/QuibMakeupBrush.h"

#include <algorithm>

namespace role {

namespace {

// The one-texel floor comes last and so wins on small brushes: at size 64 a spacing of 100 becomes
// 64 and 2 becomes 8, while at size 4 a spacing of 0.1 becomes 0.5, then 1.
float ClampAxis(float spacing, float size) {
    if (spacing > size) {
        spacing = size;
    } else if (spacing < size / 8) {
        spacing = size / 8;
    }
    return std::max(spacing, 1.0f);
}

eng::Vector2 MaskSize(const QuibMakeupMask& mask) {
    return {static_cast<float>(mask.MaskWidth()), static_cast<float>(mask.MaskHeight())};
}

}  // namespace

QuibMakeupBrush::QuibMakeupBrush(QuibMakeupMask mask, eng::Vector2 size, eng::Color32 mixColor,
                                 eng::Vector2 maxSpacing)
    : QuibMakeupMask(std::move(mask)), MixColor(mixColor), maxSpacing_(maxSpacing) {
    SetSize(size);
}

QuibMakeupBrush::QuibMakeupBrush(QuibMakeupMask mask, eng::Vector2 size, eng::Color32 mixColor)
    : QuibMakeupBrush(std::move(mask), size, mixColor, size * 0.5f) {}

QuibMakeupBrush::QuibMakeupBrush(QuibMakeupMask mask)
    : QuibMakeupBrush(mask, MaskSize(mask), eng::ToColor32({0.5f, 0.5f, 0.5f, 1})) {}

void QuibMakeupBrush::SetSize(eng::Vector2 size) {
    size_ = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
    extents_ = size_ * 0.5f;
    // Shrinking can lower the stored spacing for good: 32 at size 64 becomes 16 at size 16 and
    // stays 16 when the size returns to 64.
    ClampSpacing();
}

void QuibMakeupBrush::SetPointMaxSpacing(eng::Vector2 spacing) {
    maxSpacing_ = spacing;
    ClampSpacing();
}

void QuibMakeupBrush::ClampSpacing() {
    maxSpacing_ = {ClampAxis(maxSpacing_.x, size_.x), ClampAxis(maxSpacing_.y, size_.y)};
}

}  // namespace role
