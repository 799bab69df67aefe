#pragma once
// Colour blends and hue replacement, used by the character texture blending.
#include <functional>

#include "engine/Math.h"

namespace kit {

class QuibColorBlend {
public:
    using BlendAlgorithm = std::function<eng::Color(eng::Color colorA, eng::Color colorB)>;

    [[nodiscard]] static eng::Color Multiply(eng::Color colorA, eng::Color colorB);
    // Keeps colorA's alpha.
    [[nodiscard]] static eng::Color Multiply_NoAlpha(eng::Color colorA, eng::Color colorB);

    // The colour with its HSV hue replaced; alpha 1.
    [[nodiscard]] static eng::Color ReplaceHue(eng::Color color, float hue);
    [[nodiscard]] static eng::Color ReplaceHue(eng::Color colorA, eng::Color colorB);
    // Also corrects the saturation below saturationFix.x to z + y * s and the value above
    // lightFix.x to z + y * v.
    [[nodiscard]] static eng::Color ReplaceHue(eng::Color color, float hue,
                                               eng::Vector3 saturationFix, eng::Vector3 lightFix);
    [[nodiscard]] static eng::Color ReplaceHue(eng::Color colorA, eng::Color colorB,
                                               eng::Vector3 saturationFix, eng::Vector3 lightFix);
};

}  // namespace kit
