/*
 * Converts colours by dividing the hue circle into six sectors: RgbToHsv finds the place on it
 * from the largest channel, and HsvToRgb picks the channel order from the sector.
 */
#include "engine/ColorConversions.h"

#include <algorithm>
#include <cmath>

namespace eng {

Hsv RgbToHsv(Color rgb) {
    const float max = std::max({rgb.r, rgb.g, rgb.b});
    const float min = std::min({rgb.r, rgb.g, rgb.b});
    const float d = max - min;
    Hsv hsv;
    hsv.v = max;
    hsv.s = max > 0 ? d / max : 0;
    // Greys have no hue: h stays 0, and the divisions by d are avoided.
    if (d <= 0) return hsv;
    float h = 0;
    if (max == rgb.r) {
        h = (rgb.g - rgb.b) / d;
    } else if (max == rgb.g) {
        h = 2 + (rgb.b - rgb.r) / d;
    } else {
        h = 4 + (rgb.r - rgb.g) / d;
    }
    h /= 6;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, wrapped to
    // 0.917.
    if (h < 0) h += 1;
    hsv.h = h;
    return hsv;
}

Color HsvToRgb(float h, float s, float v) {
    if (s <= 0) return {v, v, v, 1};
    const float hue = (h - std::floor(h)) * 6;
    // A tiny negative h can round to a hue of exactly 6; the remainder brings it back to sector 0.
    const int sector = static_cast<int>(hue) % 6;
    const float f = hue - std::floor(hue);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

}  // namespace eng
