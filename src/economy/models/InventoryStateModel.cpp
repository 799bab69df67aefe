/*
 * Keeps the player's item entries in _data and ends each accepted change in a save. Raising and
 * setting a quantity go through FindOrAdd, which asks the item catalogue before it adds an entry,
 * while lowering and the in-use flags touch existing entries only. Lookups by id share Find; the
 * list getters scan the entries and return copies.
 */
#include "economy/models/InventoryStateModel.h"

#include "economy/models/CurrencyStateModel.h"

namespace economy {

ItemData* InventoryStateModel::Find(const std::string& itemId) {
    for (ItemData& item : _data.items) {
        if (item.itemConfigId == itemId) return &item;
    }
    return nullptr;
}

const ItemData* InventoryStateModel::Find(const std::string& itemId) const {
    // The cast picks the non-const overload, which changes nothing; without it this call would
    // choose itself and never end.
    return const_cast<InventoryStateModel*>(this)->Find(itemId);
}

std::optional<ItemData> InventoryStateModel::GetItem(const std::string& itemId) const {
    const ItemData* item = Find(itemId);
    return item ? std::optional<ItemData>(*item) : std::nullopt;
}

std::vector<ItemData> InventoryStateModel::GetItemsByCategory(const std::string& category) const {
    std::vector<ItemData> items;
    for (const ItemData& item : _data.items) {
        if (item.category == category) items.push_back(item);
    }
    return items;
}

bool InventoryStateModel::HasItem(const std::string& itemId) const { return Find(itemId); }

bool InventoryStateModel::ItemInUse(const std::string& itemId) const {
    const ItemData* item = Find(itemId);
    return item && item->inUse;
}

bool InventoryStateModel::SetInUse(const std::string& itemId, bool inUse) {
    ItemData* item = Find(itemId);
    if (!item) return false;
    item->inUse = inUse;
    return Save();
}

bool InventoryStateModel::SetItemInUse(const std::string& itemId) { return SetInUse(itemId, true); }

bool InventoryStateModel::SetItemUnUsed(const std::string& itemId) {
    return SetInUse(itemId, false);
}

std::vector<ItemData> InventoryStateModel::GetItemsInUse() const {
    std::vector<ItemData> items;
    for (const ItemData& item : _data.items) {
        if (item.inUse) items.push_back(item);
    }
    return items;
}

bool InventoryStateModel::SetAllItemsUnUsed() {
    // All flags change before one save, instead of a save per item through SetInUse.
    for (ItemData& item : _data.items) item.inUse = false;
    return Save();
}

int32_t InventoryStateModel::GetQuantity(const std::string& itemId) const {
    const ItemData* item = Find(itemId);
    return item ? item->quantity : 0;
}

ItemData* InventoryStateModel::FindOrAdd(const std::string& itemId) {
    if (ItemData* item = Find(itemId)) return item;
    const auto config = itemConfigModel_->GetItem(itemId);
    if (!config) {
        eng::Console::LogError("Attempted to access non existing item config");
        return nullptr;
    }
    // emplace_back may move the list in memory, so an ItemData pointer taken earlier must not be
    // used after this.
    ItemData& item = _data.items.emplace_back();
    item.itemConfigId = itemId;
    // The category is copied once and GetItemsByCategory reads this copy, so an existing entry
    // does not follow a later catalogue change.
    item.category = config->category;
    return &item;
}

bool InventoryStateModel::IncreaseQuantity(const std::string& itemId, int32_t amount) {
    // Refusing comes before FindOrAdd, or a negative amount could leave a new entry behind. An
    // amount of 0 does add a missing item the catalogue has, and HasItem then answers true.
    if (RefuseNegative(amount)) return false;
    ItemData* item = FindOrAdd(itemId);
    if (!item) return false;
    item->quantity = SaturatingAdd(item->quantity, amount, itemId);
    return Save();
}

bool InventoryStateModel::IncreaseQuantity(const GameElementData& element) {
    return IncreaseQuantity(element.key, element.value);
}

bool InventoryStateModel::SetQuantity(const std::string& itemId, int32_t amount) {
    if (RefuseNegative(amount)) return false;
    ItemData* item = FindOrAdd(itemId);
    if (!item) return false;
    item->quantity = amount;
    return Save();
}

bool InventoryStateModel::DecreaseQuantity(const std::string& itemId, int32_t amount) {
    if (RefuseNegative(amount)) return false;
    // Find, not FindOrAdd, so lowering never creates an entry. Nothing is taken in part: 3 held
    // less 5 stays 3, and the answer is still that of the save.
    if (ItemData* item = Find(itemId)) {
        if (item->quantity < amount) {
            eng::Console::LogWarning("Tried to decrease " + itemId + " by " +
                                     std::to_string(amount) + " when only " +
                                     std::to_string(item->quantity) + " are available");
        } else {
            item->quantity -= amount;
        }
    }
    return Save();
}

bool InventoryStateModel::VerifyRestriction(const GameElementData& restriction) const {
    // A currency restriction fails here even at 0, while an Item minimum of 0 is met by an item
    // not owned.
    return restriction.type == GameElementType::Item &&
           GetQuantity(restriction.key) >= restriction.value;
}

bool InventoryStateModel::ValidateInit() {
    initialised_ = true;
    return true;
}

std::string InventoryStateModel::RefuseLoaded(const InventoryStateData* loaded) const {
    // Until ValidateInit has run, an unreadable record raises no objection; afterwards it is
    // refused with this reason.
    if (!loaded) return initialised_ ? "the stored record does not read" : "";
    return StateModel::RefuseLoaded(loaded);
}

}  // namespace economy
