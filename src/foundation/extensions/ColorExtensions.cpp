#include "foundation/extensions/ColorExtensions.h"

#include "engine/Geometry.h"
#include "foundation/color/ColorUtils.h"

namespace foundation {

std::string ColorExtensions::ToHex(eng::Color color, bool alpha) {
    return ColorUtils::ColorToHex(eng::ToColor32(color), alpha);
}

}  // namespace foundation
