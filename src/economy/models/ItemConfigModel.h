#pragma once
// The item catalogue ("item_config"). Lookups find the first row with the id; an id the table
// lacks answers none or an empty value. Rows with unusable values are left out at load.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/models/ConfigModel.h"
#include "economy/records/CatalogueConfigData.h"

namespace economy {

class ItemConfigModel : public data::ConfigModel<ItemConfigData> {
public:
    ItemConfigModel() : ConfigModel("ItemConfigModel") {}

    std::optional<ItemConfigData> GetItem(const std::string& itemId) const;
    // Rows of the category, by index ascending (equal indexes in table order).
    std::vector<ItemConfigData> GetItemsByCategory(const std::string& category) const;
    std::vector<ItemConfigData> GetAllItems() const;

    std::string GetName(const std::string& itemId) const;
    int32_t GetQuantity(const std::string& itemId) const;
    std::string GetCategory(const std::string& itemId) const;
    int32_t GetIndex(const std::string& itemId) const;
    std::string GetCurrencyKey(const std::string& itemId) const;
    ItemType GetItemType(const std::string& itemId) const;
    std::string GetItemTypeKey(const std::string& itemId) const;
    std::vector<GameElementData> GetCosts(const std::string& itemId) const;
    std::vector<GameElementData> GetAlternativeCosts(const std::string& itemId) const;
    std::vector<GameElementData> GetRestrictions(const std::string& itemId) const;
    std::vector<kernel::AssetData> GetAssets(const std::string& itemId) const;
    std::vector<data::GenericPropertyData> GetProperties(const std::string& itemId) const;
    std::optional<kernel::AssetData> GetAsset(const std::string& itemId,
                                              const std::string& assetId) const;
    std::vector<kernel::AssetData> GetAssets(const std::string& itemId,
                                             kernel::AssetType assetType) const;

    static bool HasAnyCosts(const ItemConfigData& item);
    // What granting the item means: PackCost "soft" 0, Currency its currency by quantity, Item and
    // Reward the item by quantity.
    static GameElementData ToGameElement(const ItemConfigData& item);

protected:
    std::string RowProblem(const ItemConfigData& item) const override;

private:
    // A row of this model, valid until it loads again.
    const ItemConfigData* Find(const std::string& itemId) const;
    template <class F>
    auto Field(const std::string& itemId, F field) const -> decltype(field(ItemConfigData{}));
};

// The first catalogue row with the id, or null.
// Owned by rows; valid while rows is unchanged.
template <class T>
const T* FindById(const std::vector<T>& rows, const std::string& id) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&](const T& row) { return row.id == id; });
    return it == rows.end() ? nullptr : &*it;
}

// Catalogue rows sorted by index ascending, equal indexes keeping their order.
template <class T>
std::vector<T> ByIndex(std::vector<T> rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const T& a, const T& b) { return a.index < b.index; });
    return rows;
}

}  // namespace economy
