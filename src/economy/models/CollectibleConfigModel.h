#pragma once
// Collectibles ("collectible_config"). An id the table lacks answers an empty value.
#include <string>
#include <vector>

#include "data/models/ConfigModel.h"
#include "economy/records/CatalogueConfigData.h"

namespace economy {

class CollectibleConfigModel : public data::ConfigModel<CollectibleConfigData> {
public:
    CollectibleConfigModel() : ConfigModel("CollectibleConfigModel") {}

    std::string GetName(const std::string& id) const;
    std::vector<kernel::AssetData> GetAssets(const std::string& id) const;
    std::vector<data::GenericPropertyData> GetProperies(const std::string& id) const;
    // By id ascending, compared byte by byte.
    std::vector<CollectibleConfigData> GetAllCollectible() const;

protected:
    std::string RowProblem(const CollectibleConfigData& collectible) const override;

private:
    // A row of this model, valid until it loads again.
    const CollectibleConfigData* Find(const std::string& id) const;
};

}  // namespace economy
