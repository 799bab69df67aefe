#pragma once
#include <string>

#include "engine/Math.h"

namespace foundation {

class ColorExtensions {
public:
    // ColorUtils::ColorToHex of the colour in bytes (each channel clamped, times 255, truncated).
    static std::string ToHex(eng::Color color, bool alpha);
};

}  // namespace foundation
