#pragma once
// Item categories ("category_config"). An id the table lacks answers an empty value.
#include <string>
#include <vector>

#include "data/models/ConfigModel.h"
#include "economy/records/CatalogueConfigData.h"

namespace economy {

class CategoryConfigModel : public data::ConfigModel<CategoryConfigData> {
public:
    CategoryConfigModel() : ConfigModel("CategoryConfigModel") {}

    std::string GetName(const std::string& id) const;
    int32_t GetIndex(const std::string& id) const;
    std::vector<GameElementData> GetRestrictions(const std::string& id) const;
    std::vector<kernel::AssetData> GetAssets(const std::string& id) const;
    // By index ascending.
    std::vector<CategoryConfigData> GetAllCategories() const;

protected:
    std::string RowProblem(const CategoryConfigData& category) const override;

private:
    // A row of this model, valid until it loads again.
    const CategoryConfigData* Find(const std::string& id) const;
};

}  // namespace economy
