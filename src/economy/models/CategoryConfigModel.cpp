/*
 * Answers category lookups from the loaded rows through Find, handing out copies that outlast a
 * reload, unlike the row pointer used inside. The row search and the index sort are templates from
 * ItemConfigModel.h, hence that include. RowProblem joins the shared row checks.
 */
#include "economy/models/CategoryConfigModel.h"

#include "economy/models/CatalogueRowChecks.h"
#include "economy/models/ItemConfigModel.h"

namespace economy {

const CategoryConfigData* CategoryConfigModel::Find(const std::string& id) const {
    return FindById(_configs, id);
}

std::string CategoryConfigModel::GetName(const std::string& id) const {
    const CategoryConfigData* category = Find(id);
    return category ? category->name : std::string();
}

int32_t CategoryConfigModel::GetIndex(const std::string& id) const {
    const CategoryConfigData* category = Find(id);
    // A missing category answers 0 just as a row whose index is 0 does, so the result cannot tell
    // them apart.
    return category ? category->index : 0;
}

std::vector<GameElementData> CategoryConfigModel::GetRestrictions(const std::string& id) const {
    const CategoryConfigData* category = Find(id);
    return category ? category->restrictions : std::vector<GameElementData>{};
}

std::vector<kernel::AssetData> CategoryConfigModel::GetAssets(const std::string& id) const {
    const CategoryConfigData* category = Find(id);
    return category ? category->assets : std::vector<kernel::AssetData>{};
}

std::vector<CategoryConfigData> CategoryConfigModel::GetAllCategories() const {
    // ByIndex takes its vector by value, so the sort works on a copy and _configs keeps the table
    // order that decides the first match in Find.
    return ByIndex(_configs);
}

std::string CategoryConfigModel::RowProblem(const CategoryConfigData& category) const {
    return rowcheck::First({rowcheck::Restrictions(category.restrictions),
                            rowcheck::Assets(category.assets),
                            rowcheck::Properties(category.properties)});
}

}  // namespace economy
