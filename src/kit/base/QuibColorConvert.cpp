#include "kit/base/QuibColorConvert.h"

#include <algorithm>

namespace kit {
namespace {
// One third and two thirds as the single-precision values the stored colours were made with.
constexpr float kOneThird = 0.33333334f;
constexpr float kTwoThirds = 0.6666667f;
}  // namespace

eng::Color QuibColorConvert::Hsl2Rgb(float hue, float saturation, float lightness) {
    if (saturation == 0) return {lightness, lightness, lightness, 1};
    const float t2 = lightness < 0.5f ? lightness * (1 + saturation)
                                      : lightness + saturation - lightness * saturation;
    const float t1 = 2 * lightness - t2;
    return {H2Rgb(t1, t2, hue + kOneThird), H2Rgb(t1, t2, hue), H2Rgb(t1, t2, hue - kOneThird), 1};
}

eng::Color QuibColorConvert::Hsl2Rgb(eng::Vector3 hsl) { return Hsl2Rgb(hsl.x, hsl.y, hsl.z); }

float QuibColorConvert::H2Rgb(float t1, float t2, float h) {
    if (h < 0) h += 1;
    if (h > 1) h -= 1;
    if (6 * h < 1) return t1 + (t2 - t1) * 6 * h;
    if (2 * h < 1) return t2;
    if (3 * h < 2) return t1 + (t2 - t1) * (kTwoThirds - h) * 6;
    return t1;
}

eng::Vector3 QuibColorConvert::Rgb2Hsl(eng::Color rgb) {
    const float max = std::max({rgb.r, rgb.g, rgb.b});
    const float min = std::min({rgb.r, rgb.g, rgb.b});
    const float d = max - min;
    const float l = (max + min) / 2;
    if (d == 0) return {0, 0, l};
    const float s = l < 0.5f ? d / (max + min) : d / (2 - max - min);
    const auto part = [&](float channel) { return ((max - channel) / 6 + d / 2) / d; };
    const float dr = part(rgb.r), dg = part(rgb.g), db = part(rgb.b);
    float h = 0;
    if (rgb.r == max) {
        h = db - dg;
    } else if (rgb.g == max) {
        h = kOneThird + dr - db;
    } else {
        h = kTwoThirds + dg - dr;
    }
    if (h < 0) {
        h += 1;
    } else if (h > 1) {
        h -= 1;
    }
    return {h, s, l};
}

}  // namespace kit
