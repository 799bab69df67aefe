/*
 * Holds the pixels of a pattern picture and serves them by clamped coordinates; the fill mode is
 * only stored here.
 */
#include "kit/role/paint/QuibMakeupPattern.h"

#include <algorithm>

#include "engine/gfx/Texture2D.h"

namespace role {

QuibMakeupPattern::QuibMakeupPattern(const std::shared_ptr<eng::Texture2D>& pattern,
                                     FillMode fillMode)
    : PatternFillMode(fillMode) {
    SetPatternMask(pattern);
}

void QuibMakeupPattern::SetPatternMask(const std::shared_ptr<eng::Texture2D>& pattern) {
    maskPixels_ = pattern ? pattern->GetPixels32() : std::vector<eng::Color32>{};
    // Keeps maskPixels_ from ever being empty, so PixelAt needs no check of its own.
    if (maskPixels_.empty()) {
        maskWidth_ = maskHeight_ = 1;
        maskPixels_.assign(1, eng::Color32{255, 255, 255, 255});
        return;
    }
    maskWidth_ = pattern->Width();
    maskHeight_ = pattern->Height();
}

eng::Color32 QuibMakeupPattern::PixelAt(int column, int row) const {
    // Coordinates past the edge repeat the border pixel: column 7 of a pattern 4 wide reads column
    // 3.
    column = std::clamp(column, 0, maskWidth_ - 1);
    row = std::clamp(row, 0, maskHeight_ - 1);
    return maskPixels_[static_cast<std::size_t>(row) * maskWidth_ + column];
}

}  // namespace role
