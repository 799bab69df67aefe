#include "kit/base/QuibColorBlend.h"

#include "engine/ColorConversions.h"

namespace kit {

eng::Color QuibColorBlend::Multiply(eng::Color colorA, eng::Color colorB) {
    return {colorA.r * colorB.r, colorA.g * colorB.g, colorA.b * colorB.b, colorA.a * colorB.a};
}

eng::Color QuibColorBlend::Multiply_NoAlpha(eng::Color colorA, eng::Color colorB) {
    return {colorA.r * colorB.r, colorA.g * colorB.g, colorA.b * colorB.b, colorA.a};
}

eng::Color QuibColorBlend::ReplaceHue(eng::Color color, float hue) {
    const eng::Hsv hsv = eng::RgbToHsv(color);
    return eng::HsvToRgb(hue, hsv.s, hsv.v);
}

eng::Color QuibColorBlend::ReplaceHue(eng::Color colorA, eng::Color colorB) {
    return ReplaceHue(colorA, eng::RgbToHsv(colorB).h);
}

eng::Color QuibColorBlend::ReplaceHue(eng::Color color, float hue, eng::Vector3 saturationFix,
                                      eng::Vector3 lightFix) {
    eng::Hsv hsv = eng::RgbToHsv(color);
    if (hsv.s < saturationFix.x) hsv.s = saturationFix.z + saturationFix.y * hsv.s;
    if (hsv.v > lightFix.x) hsv.v = lightFix.z + lightFix.y * hsv.v;
    return eng::HsvToRgb(hue, hsv.s, hsv.v);
}

eng::Color QuibColorBlend::ReplaceHue(eng::Color colorA, eng::Color colorB,
                                      eng::Vector3 saturationFix, eng::Vector3 lightFix) {
    return ReplaceHue(colorA, eng::RgbToHsv(colorB).h, saturationFix, lightFix);
}

}  // namespace kit
