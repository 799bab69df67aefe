/*
 * Builds a picture's smaller levels, each from the one before, and returns the kept ones while the
 * picture's pointer and size stay the same. The first level borrows the caller's texels; the
 * others point into buffers the chain owns and reuses for its next picture.
 */
#include "engine/gfx/MipChain.h"

#include <algorithm>

namespace eng {

namespace {

// Level `to` from the level above it.
void Halve(const MipLevel& from, const MipLevel& to, std::uint8_t* out) {
    for (int y = 0; y < to.height; ++y) {
        // When a side is already 1, the clamp makes both samples the same row. An odd side drops
        // its last row: height 5 gives 2, read from rows 0 to 3.
        const int y0 = std::min(2 * y, from.height - 1), y1 = std::min(2 * y + 1, from.height - 1);
        for (int x = 0; x < to.width; ++x) {
            const int x0 = std::min(2 * x, from.width - 1),
                      x1 = std::min(2 * x + 1, from.width - 1);
            const std::uint8_t* quad[4] = {
                from.texels + (static_cast<size_t>(y0) * from.width + x0) * 4,
                from.texels + (static_cast<size_t>(y0) * from.width + x1) * 4,
                from.texels + (static_cast<size_t>(y1) * from.width + x0) * 4,
                from.texels + (static_cast<size_t>(y1) * from.width + x1) * 4};
            unsigned alpha = 0, sum[3] = {0, 0, 0}, plain[3] = {0, 0, 0};
            for (const std::uint8_t* t : quad) {
                alpha += t[3];
                for (int c = 0; c < 3; ++c) {
                    sum[c] += unsigned{t[c]} * t[3];
                    plain[c] += t[c];
                }
            }
            std::uint8_t* o = out + (static_cast<size_t>(y) * to.width + x) * 4;
            // Red 200 at alpha 255 beside three clear texels stays (51000 + 127) / 255 = 200,
            // while alpha becomes (255 + 2) / 4 = 64.
            for (int c = 0; c < 3; ++c) {
                // All clear, the colours are averaged as they are.
                o[c] = static_cast<std::uint8_t>(alpha > 0 ? (sum[c] + alpha / 2) / alpha
                                                           : (plain[c] + 2) / 4);
            }
            o[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    }
}

}  // namespace

std::span<const MipLevel> MipChain::Levels(const std::uint8_t* texels, int width, int height) {
    // Texels edited in place look unchanged here, so Invalidate must come first.
    if (!levels_.empty() && levels_.front().texels == texels && levels_.front().width == width &&
        levels_.front().height == height)
        return levels_;
    levels_.assign(1, {texels, width, height});
    size_t level = 0;
    while (levels_.back().width > 1 || levels_.back().height > 1) {
        const MipLevel& above = levels_.back();
        const MipLevel size{nullptr, std::max(1, above.width / 2), std::max(1, above.height / 2)};
        // Growing the outer vector moves the inner ones with their storage, so the earlier levels'
        // pointers stay valid.
        if (pixels_.size() <= level) pixels_.emplace_back();
        std::vector<std::uint8_t>& bytes = pixels_[level++];
        bytes.resize(static_cast<size_t>(size.width) * size.height * 4);
        const MipLevel made{bytes.data(), size.width, size.height};
        Halve(above, made, bytes.data());
        levels_.push_back(made);
    }
    return levels_;
}

}  // namespace eng
