/*
 * Serves collectible rows by id as copies and lists them all in id order. Find rests on the
 * first-match search in ItemConfigModel.h. RowProblem tests the assets and properties through the
 * shared row checks.
 */
#include "economy/models/CollectibleConfigModel.h"

#include <algorithm>

#include "economy/models/CatalogueRowChecks.h"
#include "economy/models/ItemConfigModel.h"

namespace economy {

const CollectibleConfigData* CollectibleConfigModel::Find(const std::string& id) const {
    return FindById(_configs, id);
}

std::string CollectibleConfigModel::GetName(const std::string& id) const {
    const CollectibleConfigData* collectible = Find(id);
    return collectible ? collectible->name : std::string();
}

std::vector<kernel::AssetData> CollectibleConfigModel::GetAssets(const std::string& id) const {
    const CollectibleConfigData* collectible = Find(id);
    return collectible ? collectible->assets : std::vector<kernel::AssetData>{};
}

std::vector<data::GenericPropertyData> CollectibleConfigModel::GetProperies(
    const std::string& id) const {
    const CollectibleConfigData* collectible = Find(id);
    return collectible ? collectible->properties : std::vector<data::GenericPropertyData>{};
}

std::vector<CollectibleConfigData> CollectibleConfigModel::GetAllCollectible() const {
    // Sorts a copy: _configs must keep its table order, since Find takes the first row when an id
    // occurs twice.
    std::vector<CollectibleConfigData> rows = _configs;
    // Ids compare as text, not as numbers, so "item10" comes before "item9"; rows with equal ids
    // keep their table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.id < b.id; });
    return rows;
}

std::string CollectibleConfigModel::RowProblem(const CollectibleConfigData& collectible) const {
    return rowcheck::First(
        {rowcheck::Assets(collectible.assets), rowcheck::Properties(collectible.properties)});
}

}  // namespace economy
