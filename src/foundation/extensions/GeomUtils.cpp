#include "foundation/extensions/GeomUtils.h"

#include <cmath>

namespace foundation {

float GeomUtils::ClampDegrees(float angle) {
    if (!std::isfinite(angle)) return angle;
    // Whole turns at once: turn by turn, a large angle would take for ever, or never end once
    // 360 is below its precision.
    if (angle > 360) {
        const float rest = std::fmod(angle, 360.0f);
        return rest == 0 ? 360.0f : rest;
    }
    if (angle < -360) {
        const float rest = std::fmod(angle, 360.0f);
        return rest == 0 ? -360.0f : rest;
    }
    return angle;
}

}  // namespace foundation
