#pragma once
// One hair colour of the palette: the tint hue (0..359) and the hair shader's saturation and
// lightness fixes; replaceHue false is the hair's own, untinted colour.
#include "engine/Math.h"

namespace game {

struct HairPaintingData {
    bool replaceHue = true;
    float hue = 0;
    eng::Vector3 saturationFix{0, 1, 0.1f};  // minimum, ratio, addend
    eng::Vector3 lightFix{2, 0.5f, 3};       // maximum, ratio, addend
    int index = 0;                           // 1-based, its place in the palette
};

}  // namespace game
