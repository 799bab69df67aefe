#pragma once
// Conversions between RGB colours and HSL triples, every component in 0..1 (hue included).
#include "engine/Math.h"

namespace kit {

class QuibColorConvert {
public:
    // Alpha 1.
    [[nodiscard]] static eng::Color Hsl2Rgb(float hue, float saturation, float lightness);
    [[nodiscard]] static eng::Color Hsl2Rgb(eng::Vector3 hsl);
    // One channel from the HSL intermediate values.
    [[nodiscard]] static float H2Rgb(float t1, float t2, float h);
    // (h, s, l); the alpha is ignored.
    [[nodiscard]] static eng::Vector3 Rgb2Hsl(eng::Color rgb);
};

}  // namespace kit
