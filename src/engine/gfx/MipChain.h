#pragma once
// The smaller copies of a picture that a minified draw samples: each level half the size of the
// one before (sides rounded down, at least 1) down to one texel, each texel the mean of the 2 x 2
// above it weighted by their alpha, so that clear texels lend no colour to the edges of a shape.
// Made when a draw first needs them and kept until the picture changes.
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

// One level of a picture: RGBA texels, rows from the bottom.
struct MipLevel {
    const std::uint8_t* texels = nullptr;
    int width = 0;
    int height = 0;
};

class MipChain {
public:
    // Every level of the picture, the picture itself first; made on the first call after a change.
    std::span<const MipLevel> Levels(const std::uint8_t* texels, int width, int height);
    // The picture changed: its levels are made again when next needed.
    void Invalidate() { levels_.clear(); }

private:
    std::vector<std::vector<std::uint8_t>> pixels_;  // levels 1 on
    std::vector<MipLevel> levels_;
};

}  // namespace eng
