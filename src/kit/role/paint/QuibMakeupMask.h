#pragma once
// An alpha mask for painting: one alpha per texel, row by row from the bottom row up.
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class Texture2D;
}

namespace role {

class QuibMakeupMask {
public:
    // The alpha of every pixel of the texture; no texture gives one texel of 255.
    explicit QuibMakeupMask(const std::shared_ptr<eng::Texture2D>& mask);
    // Height = number of alphas / width (whole rows only); the width must be positive.
    QuibMakeupMask(std::vector<std::uint8_t> alphas, int width);

    void SetMask(const std::shared_ptr<eng::Texture2D>& mask);

    int MaskWidth() const { return maskWidth_; }
    int MaskHeight() const { return maskHeight_; }
    const std::vector<std::uint8_t>& MaskAlphas() const { return maskAlphas_; }
    // The alpha at (column, row), both kept inside the mask.
    std::uint8_t AlphaAt(int column, int row) const;

private:
    int maskWidth_ = 1;
    int maskHeight_ = 1;
    std::vector<std::uint8_t> maskAlphas_{255};
};

}  // namespace role
