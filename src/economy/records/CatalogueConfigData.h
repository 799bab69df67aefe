/*
 * Defines the four record types that catalogue rows are read into. In each one, Fields pairs every
 * stored key with its member for a visitor, GetTableName names the table the rows belong to, and
 * GetId gives the row's key. Clone copies the whole record behind the base interface. A new column
 * therefore needs a member with a default and a line in Fields, and one in ToLogString if it
 * should show in logs.
 */
#pragma once
// The catalogue's config records: items ("item_config"), item groups ("item_group_config"),
// categories ("category_config") and collectibles ("collectible_config"). Keys a row lacks keep
// the defaults below; keys a record does not name are skipped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/db/IConfigData.h"
#include "data/models/GenericPropertyData.h"
#include "economy/elements/GameElementData.h"
#include "economy/records/CatalogueTypes.h"
#include "economy/records/PriceListField.h"
#include "kernel/interfaces/AssetData.h"

namespace economy {

struct ItemConfigData : data::IConfigData {
    std::string id;
    std::string name;
    // A row without this key gives one, not zero.
    int32_t quantity = 1;  // how many one purchase or grant gives
    std::string category;
    int32_t index = 1;  // sort position
    std::string currencyKey;
    // A row that names no type counts as a plain Item, so pack cost and currency rows must state
    // theirs.
    ItemType itemType = ItemType::Item;
    std::string itemTypeKey;  // Currency items: the currency granted
    std::vector<GameElementData> costs;
    std::vector<GameElementData> alternativeCosts;  // the price when costs is empty
    std::vector<GameElementData> restrictions;
    std::vector<kernel::AssetData> assets;
    std::vector<data::GenericPropertyData> properties;

    // The strings are the stored keys, so renaming one makes existing rows fall back to the
    // member's default.
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("quantity", quantity);
        v("category", category);
        v("index", index);
        v("currencyKey", currencyKey);
        v("itemType", itemType);
        v("itemTypeKey", itemTypeKey);
        // Both price lists go to the visitor through a PriceListField, while restrictions, which
        // have the same element type, are passed as a plain vector.
        PriceListField prices{costs};
        v("costs", prices);
        PriceListField alternativePrices{alternativeCosts};
        v("alternativeCosts", alternativePrices);
        v("restrictions", restrictions);
        v("assets", assets);
        v("properties", properties);
    }

    std::string GetTableName() const override { return "item_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    // Copies through the concrete type, so all members come along, and the caller owns the result;
    // the lists are separate copies.
    std::unique_ptr<data::IConfigData> Clone() const override {
        return std::make_unique<ItemConfigData>(*this);
    }
};

struct ItemGroupConfigData : data::IConfigData {
    std::string id;
    std::string name;
    std::string category;
    int32_t index = 1;
    // Pack is the default, so an upgrade chain must state its type, or ItemGroupConfigModel
    // refuses to look for its used or next item.
    ItemGroupConfigType type = ItemGroupConfigType::Pack;
    // Members in order; an upgrade chain lowest first; a pack of two or more holds a PackCost item.
    std::vector<std::string> items;
    std::vector<GameElementData> restrictions;  // for the game's use; the store does not test them
    std::vector<kernel::AssetData> assets;
    std::vector<data::GenericPropertyData> properties;

    // A member left out here would still be copied by Clone but never filled from a row.
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("category", category);
        v("index", index);
        v("type", type);
        v("items", items);
        v("restrictions", restrictions);
        v("assets", assets);
        v("properties", properties);
    }

    std::string GetTableName() const override { return "item_group_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    std::unique_ptr<data::IConfigData> Clone() const override {
        return std::make_unique<ItemGroupConfigData>(*this);
    }
};

struct CategoryConfigData : data::IConfigData {
    std::string id;
    std::string name;
    std::vector<GameElementData> restrictions;
    std::vector<kernel::AssetData> assets;
    std::vector<data::GenericPropertyData> properties;
    // Defaults to 0, whereas items and groups start at 1, so a category row without an index does
    // not get the same position as they do.
    int32_t index = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("restrictions", restrictions);
        v("assets", assets);
        v("properties", properties);
        v("index", index);
    }

    std::string GetTableName() const override { return "category_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    std::unique_ptr<data::IConfigData> Clone() const override {
        return std::make_unique<CategoryConfigData>(*this);
    }
};

// The smallest of the four records: it has no index, so its rows carry no sort position, and no
// restrictions.
struct CollectibleConfigData : data::IConfigData {
    std::string id;
    std::string name;
    std::vector<kernel::AssetData> assets;
    std::vector<data::GenericPropertyData> properties;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("assets", assets);
        v("properties", properties);
    }

    std::string GetTableName() const override { return "collectible_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    std::unique_ptr<data::IConfigData> Clone() const override {
        return std::make_unique<CollectibleConfigData>(*this);
    }
};

}  // namespace economy
