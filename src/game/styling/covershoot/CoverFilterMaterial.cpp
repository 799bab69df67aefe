/*
 * Looks the filter type up in the data's table and has the entry found generate its material;
 * kNoFilter returns before the lookup.
 */
#include "game/styling/covershoot/CoverFilterMaterial.h"

#include "engine/gfx/Material.h"

namespace game {

std::shared_ptr<eng::Material> FilterMaterial(CoverShootData& data, int filterType) {
    if (filterType == CoverShootData::kNoFilter) return nullptr;
    const auto found = data.FilterDataDic.find(static_cast<GameInstaFilterType>(filterType));
    return found == data.FilterDataDic.end() ? nullptr : found->second.GenerateFilterMaterial();
}

}  // namespace game
