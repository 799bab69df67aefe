#pragma once
// The items the player owns (state "inventoryState"); the only writer of that state. Entries are
// found by item id, first match in list order; an item enters only when the catalogue has it.
// Negative amounts are refused ("Value cannot be negative"); quantities saturate at 32 bits. A
// synced record that does not read or holds a negative quantity is refused and the held one stays.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/models/StateModel.h"
#include "economy/models/ItemConfigModel.h"
#include "economy/records/InventoryStateData.h"

namespace economy {

class InventoryStateModel : public data::StateModel<InventoryStateData> {
public:
    InventoryStateModel() : StateModel("InventoryStateModel") {}

    template <class I>
    void Inject(I& in) {
        StateModel::Inject(in);
        in(itemConfigModel_);
    }

    int ItemsCount() const { return static_cast<int>(_data.items.size()); }
    std::optional<ItemData> GetItem(const std::string& itemId) const;
    std::vector<ItemData> GetItemsByCategory(const std::string& category) const;
    // Whether an entry exists, whatever its quantity (0 included).
    bool HasItem(const std::string& itemId) const;
    bool ItemInUse(const std::string& itemId) const;
    // No entry: false, nothing saved.
    bool SetItemInUse(const std::string& itemId);
    bool SetItemUnUsed(const std::string& itemId);
    std::vector<ItemData> GetItemsInUse() const;
    bool SetAllItemsUnUsed();
    int32_t GetQuantity(const std::string& itemId) const;

    bool IncreaseQuantity(const std::string& itemId, int32_t amount);
    // The element's key and value; its type is not looked at.
    bool IncreaseQuantity(const GameElementData& element);
    bool SetQuantity(const std::string& itemId, int32_t amount);
    // Refused with a warning when fewer are held; an entry that reaches 0 stays. Saves in every
    // case but a refused negative amount.
    bool DecreaseQuantity(const std::string& itemId, int32_t amount);

    // False unless an Item restriction whose quantity held reaches its value.
    bool VerifyRestriction(const GameElementData& restriction) const;

protected:
    bool ValidateInit() override;
    std::string RefuseLoaded(const InventoryStateData* loaded) const override;

private:
    // Both are entries of this model's data, valid until an entry is added or the data loads again.
    ItemData* Find(const std::string& itemId);
    const ItemData* Find(const std::string& itemId) const;
    // The entry, made from the catalogue when missing; null (logged) when the catalogue lacks it.
    // Owned by this model's data; valid until another entry is added or the data loads again.
    ItemData* FindOrAdd(const std::string& itemId);
    bool SetInUse(const std::string& itemId, bool inUse);

    std::shared_ptr<ItemConfigModel> itemConfigModel_;
    bool initialised_ = false;
};

}  // namespace economy
