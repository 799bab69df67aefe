/*
 * Keeps the alpha channel of a texture, or a given alpha list, as a grid that is read with clamped
 * coordinates.
 */
#include "kit/role/paint/QuibMakeupMask.h"

#include <algorithm>

#include "engine/gfx/Texture2D.h"
#include "foundation/log/Debugger.h"

namespace role {

QuibMakeupMask::QuibMakeupMask(const std::shared_ptr<eng::Texture2D>& mask) { SetMask(mask); }

QuibMakeupMask::QuibMakeupMask(std::vector<std::uint8_t> alphas, int width) {
    foundation::Debugger::Assert(width > 0, "QuibMakeupMask: the width must be positive");
    maskWidth_ = width;
    // Integer division drops a partial last row: 10 alphas of width 4 give height 2, and the
    // resize cuts the list to 8.
    maskHeight_ = static_cast<int>(alphas.size()) / width;
    alphas.resize(static_cast<std::size_t>(maskWidth_) * maskHeight_);
    maskAlphas_ = std::move(alphas);
}

void QuibMakeupMask::SetMask(const std::shared_ptr<eng::Texture2D>& mask) {
    const std::vector<eng::Color32> pixels =
        mask ? mask->GetPixels32() : std::vector<eng::Color32>{};
    // A texture that yields no pixels counts as no texture. The texel is 255 because the paint
    // rules skip texels with mask alpha 0.
    if (pixels.empty()) {
        maskWidth_ = maskHeight_ = 1;
        maskAlphas_.assign(1, 255);
        return;
    }
    maskWidth_ = mask->Width();
    maskHeight_ = mask->Height();
    maskAlphas_.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), maskAlphas_.begin(),
                   [](eng::Color32 pixel) { return pixel.a; });
}

std::uint8_t QuibMakeupMask::AlphaAt(int column, int row) const {
    // Fewer alphas than one row leave height 0; clamping to an upper bound of -1 would then be
    // undefined.
    if (maskAlphas_.empty()) return 0;
    column = std::clamp(column, 0, maskWidth_ - 1);
    row = std::clamp(row, 0, maskHeight_ - 1);
    return maskAlphas_[static_cast<std::size_t>(row) * maskWidth_ + column];
}

}  // namespace role
