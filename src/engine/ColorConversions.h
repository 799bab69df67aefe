#pragma once
// The standard conversions between RGB and HSV, every component in 0..1 (hue included).
#include "engine/Math.h"

namespace eng {

struct Hsv {
    float h = 0, s = 0, v = 0;
};

// Alpha is ignored.
[[nodiscard]] Hsv RgbToHsv(Color rgb);
// Alpha 1; a hue outside 0..1 wraps around.
[[nodiscard]] Color HsvToRgb(float h, float s, float v);

}  // namespace eng
