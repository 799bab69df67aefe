/*
 * Answers questions about catalogue items from the loaded rows. Most single values go through
 * Field, which finds the row and copies one member out; lists of items are copied and sorted by
 * ByIndex. A plain getter gives the same answer for a missing item as for an empty or zero member,
 * so GetItem is the way to tell the two apart. ToGameElement turns a row into the element that
 * granting it stands for.
 */
#include "economy/models/ItemConfigModel.h"

#include "economy/models/CatalogueRowChecks.h"

namespace economy {

const ItemConfigData* ItemConfigModel::Find(const std::string& itemId) const {
    return FindById(_configs, itemId);
}

// The getters' lambdas return by value, so the result is a copy that stays valid after a reload.
// For a missing row the braces value-initialise it: empty text or list, 0, or for GetItemType the
// ItemType numbered 0.
template <class F>
auto ItemConfigModel::Field(const std::string& itemId, F field) const
    -> decltype(field(ItemConfigData{})) {
    const ItemConfigData* item = Find(itemId);
    return item ? field(*item) : decltype(field(ItemConfigData{})){};
}

std::optional<ItemConfigData> ItemConfigModel::GetItem(const std::string& itemId) const {
    const ItemConfigData* item = Find(itemId);
    return item ? std::optional<ItemConfigData>(*item) : std::nullopt;
}

std::vector<ItemConfigData> ItemConfigModel::GetItemsByCategory(const std::string& category) const {
    std::vector<ItemConfigData> rows;
    for (const ItemConfigData& item : _configs) {
        if (item.category == category) rows.push_back(item);
    }
    // The move hands the filtered rows over without copying them. Rows A, B, C with indexes 2, 1,
    // 2 come back as B, A, C.
    return ByIndex(std::move(rows));
}

std::vector<ItemConfigData> ItemConfigModel::GetAllItems() const { return ByIndex(_configs); }

std::string ItemConfigModel::GetName(const std::string& itemId) const {
    return Field(itemId, [](const ItemConfigData& i) { return i.name; });
}
int32_t ItemConfigModel::GetQuantity(const std::string& itemId) const {
    return Field(itemId, [](const ItemConfigData& i) { return i.quantity; });
}
std::string ItemConfigModel::GetCategory(const std::string& itemId) const {
    return Field(itemId, [](const ItemConfigData& i) { return i.category; });
}
int32_t ItemConfigModel::GetIndex(const std::string& itemId) const {
    return Field(itemId, [](const ItemConfigData& i) { return i.index; });
}
std::string ItemConfigModel::GetCurrencyKey(const std::string& itemId) const {
    return Field(itemId, [](const ItemConfigData& i) { return i.currencyKey; });
}
ItemType ItemConfigModel::GetItemType(const std::string& itemId) const {
    return Field(itemId, [](const ItemConfigData& i) { return i.itemType; });
}
std::string ItemConfigModel::GetItemTypeKey(const std::string& itemId) const {
    return Field(itemId, [](const ItemConfigData& i) { return i.itemTypeKey; });
}
std::vector<GameElementData> ItemConfigModel::GetCosts(const std::string& itemId) const {
    return Field(itemId, [](const ItemConfigData& i) { return i.costs; });
}
std::vector<GameElementData> ItemConfigModel::GetAlternativeCosts(const std::string& itemId) const {
    return Field(itemId, [](const ItemConfigData& i) { return i.alternativeCosts; });
}
std::vector<GameElementData> ItemConfigModel::GetRestrictions(const std::string& itemId) const {
    return Field(itemId, [](const ItemConfigData& i) { return i.restrictions; });
}
std::vector<kernel::AssetData> ItemConfigModel::GetAssets(const std::string& itemId) const {
    return Field(itemId, [](const ItemConfigData& i) { return i.assets; });
}
std::vector<data::GenericPropertyData> ItemConfigModel::GetProperties(
    const std::string& itemId) const {
    return Field(itemId, [](const ItemConfigData& i) { return i.properties; });
}

std::optional<kernel::AssetData> ItemConfigModel::GetAsset(const std::string& itemId,
                                                           const std::string& assetId) const {
    // Only the first row with the item id is searched; a missing item and a missing asset both
    // give none.
    if (const ItemConfigData* item = Find(itemId)) {
        for (const kernel::AssetData& asset : item->assets) {
            if (asset.id == assetId) return asset;
        }
    }
    return std::nullopt;
}

std::vector<kernel::AssetData> ItemConfigModel::GetAssets(const std::string& itemId,
                                                          kernel::AssetType assetType) const {
    std::vector<kernel::AssetData> assets;
    if (const ItemConfigData* item = Find(itemId)) {
        for (const kernel::AssetData& asset : item->assets) {
            // Matches keep the order of the row's own list, and no match gives an empty list just
            // as a missing item does.
            if (asset.assetType == assetType) assets.push_back(asset);
        }
    }
    return assets;
}

bool ItemConfigModel::HasAnyCosts(const ItemConfigData& item) {
    // Counts entries, not amounts: a list holding a single cost of 0 still answers true.
    return !item.costs.empty() || !item.alternativeCosts.empty();
}

GameElementData ItemConfigModel::ToGameElement(const ItemConfigData& item) {
    // A row with id "chest", itemTypeKey "gold" and quantity 5 gives 5 of currency "gold" as
    // Currency, 5 of item "chest" as Item or Reward, and 0 of soft as PackCost, its quantity
    // ignored. The currency is named by itemTypeKey, not by currencyKey.
    switch (item.itemType) {
        case ItemType::PackCost:
            return GameElementData::CreateCurrency(CurrenciesType::soft, 0);
        case ItemType::Currency:
            return {GameElementType::Currency, item.itemTypeKey, item.quantity};
        case ItemType::Item:
        case ItemType::Reward:
            break;
    }
    return GameElementData::CreateItem(item.id, item.quantity);
}

std::string ItemConfigModel::RowProblem(const ItemConfigData& item) const {
    const auto type = static_cast<int32_t>(item.itemType);
    // The order sets which reason is reported: a row with quantity -1 and type 9 answers "a
    // negative quantity". Both cost lists share one check, and the label tells them apart in the
    // text.
    return rowcheck::First({
        item.quantity < 0 ? "a negative quantity" : "",
        type < 0 || type > 3 ? "unknown item type " + std::to_string(type) : "",
        rowcheck::Costs(item.costs, "costs"),
        rowcheck::Costs(item.alternativeCosts, "alternative costs"),
        rowcheck::Restrictions(item.restrictions),
        rowcheck::Assets(item.assets),
        rowcheck::Properties(item.properties),
    });
}

}  // namespace economy
