/*
 * Checks for NaN and both bounds before the cast, because casting a value that int32_t cannot hold
 * is undefined: 2.5 gives 2, 3.5 gives 4, 3e9 gives 2147483647.
 */
#include "game/core/rules/GLDValueRange.h"

namespace game {

int32_t GLDSaturateRound(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);  // the default mode: halves to even
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

}  // namespace game
