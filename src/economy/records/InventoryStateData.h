#pragma once
// The items the player owns: the state record "inventoryState", one ItemData per item.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/db/IStateData.h"
#include "data/models/GenericPropertyData.h"

namespace economy {

struct ItemData {
    std::string itemConfigId;  // the item's id in "item_config"
    int32_t quantity = 0;
    std::string category;  // taken from the catalogue when the entry is made
    bool inUse = false;
    std::vector<data::GenericPropertyData> properties;

    template <class V>
    void Fields(V& v) {
        v("itemConfigId", itemConfigId);
        v("quantity", quantity);
        v("category", category);
        v("inUse", inUse);
        v("properties", properties);
    }

    [[nodiscard]] ItemData Clone() const { return *this; }
    // "[ItemData: ItemConfigId=..., Quantity=..., Catergory=..., InUse=..., Properties=...]"
    std::string ToString() const;
};

struct InventoryStateData : data::IStateData {
    std::vector<ItemData> items;  // in the order they were first added

    template <class V>
    void Fields(V& v) {
        v("items", items);
    }

    std::string GetStateName() const override { return "inventoryState"; }
    std::string ToLogString() const override;
    // No item is held below zero.
    std::string RefusalReason() const override;
    std::unique_ptr<data::IStateData> Clone() const override {
        return std::make_unique<InventoryStateData>(*this);
    }
};

}  // namespace economy
