#pragma once
// The colour source of painting: a picture stretched over the whole texture or over each brush
// tap.
#include <memory>
#include <vector>

#include "engine/Geometry.h"

namespace eng {
class Texture2D;
}

namespace role {

class QuibMakeupPattern {
public:
    enum class FillMode { CanvasArea = 0, BrushArea = 1 };

    QuibMakeupPattern(const std::shared_ptr<eng::Texture2D>& pattern, FillMode fillMode);

    // The texture's pixels and size; no texture gives one opaque white pixel.
    void SetPatternMask(const std::shared_ptr<eng::Texture2D>& pattern);

    int MaskWidth() const { return maskWidth_; }
    int MaskHeight() const { return maskHeight_; }
    // The colour at (column, row), both kept inside the pattern.
    eng::Color32 PixelAt(int column, int row) const;

    FillMode PatternFillMode;

private:
    int maskWidth_ = 1;
    int maskHeight_ = 1;
    std::vector<eng::Color32> maskPixels_;
};

}  // namespace role
