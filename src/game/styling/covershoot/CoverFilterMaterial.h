#pragma once
// The material of the player's filter for the cover's screens: null for no filter, a type the
// filter table lacks, or a filter without a shader (the picture then stays unfiltered).
#include <memory>

#include "game/styling/covershoot/CoverShootData.h"

namespace eng {
class Material;
}

namespace game {

[[nodiscard]] std::shared_ptr<eng::Material> FilterMaterial(CoverShootData& data, int filterType);
[[nodiscard]] inline std::shared_ptr<eng::Material> PlayerFilterMaterial(CoverShootData& data) {
    return FilterMaterial(data, data.PlayerFilterType);
}

}  // namespace game
