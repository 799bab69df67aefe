/*
 * Answers questions about item groups from the rows in _configs: plain lookups, the member of an
 * upgrade chain that is in use, the next step of that chain and the cost item of a pack. The
 * methods that take a group id go through Find, which gives a pointer into the table, and they
 * return copies rather than that pointer. The chain and pack methods test the group's type before
 * they read its members. GetUsedItemId also needs the injected inventory model, and GetPackCost
 * the injected item model.
 */
#include "economy/models/ItemGroupConfigModel.h"

#include <algorithm>

#include "economy/models/CatalogueRowChecks.h"

namespace economy {

const ItemGroupConfigData* ItemGroupConfigModel::Find(const std::string& id) const {
    return FindById(_configs, id);
}

// Copies the row, so the result stays usable after the table loads again, when a pointer from Find
// no longer is.
std::optional<ItemGroupConfigData> ItemGroupConfigModel::GetGroup(const std::string& id) const {
    const ItemGroupConfigData* group = Find(id);
    return group ? std::optional<ItemGroupConfigData>(*group) : std::nullopt;
}

std::optional<ItemGroupConfigData> ItemGroupConfigModel::GetGroupByName(
    const std::string& name) const {
    // Names are compared exactly, and the first row in table order wins when two groups share one.
    for (const ItemGroupConfigData& group : _configs) {
        if (group.name == name) return group;
    }
    return std::nullopt;
}

std::optional<ItemGroupConfigData> ItemGroupConfigModel::GetGroupByCategory(
    const std::string& category) const {
    for (const ItemGroupConfigData& group : _configs) {
        if (group.category == category) return group;
    }
    return std::nullopt;
}

std::vector<ItemGroupConfigData> ItemGroupConfigModel::GetAllGroups() const {
    return ByIndex(_configs);
}

int32_t ItemGroupConfigModel::GetIndex(const std::string& id) const {
    const ItemGroupConfigData* group = Find(id);
    return group ? group->index : 0;
}

// An unknown id answers Pack, the same as a real pack does; GetGroup tells the two apart.
ItemGroupConfigType ItemGroupConfigModel::GetItemGroupType(const std::string& id) const {
    const ItemGroupConfigData* group = Find(id);
    return group ? group->type : ItemGroupConfigType::Pack;
}

std::vector<std::string> ItemGroupConfigModel::GetItemIds(const std::string& id) const {
    const ItemGroupConfigData* group = Find(id);
    return group ? group->items : std::vector<std::string>{};
}

std::vector<GameElementData> ItemGroupConfigModel::GetRestrictions(const std::string& id) const {
    const ItemGroupConfigData* group = Find(id);
    return group ? group->restrictions : std::vector<GameElementData>{};
}

std::vector<kernel::AssetData> ItemGroupConfigModel::GetAssets(const std::string& id) const {
    const ItemGroupConfigData* group = Find(id);
    return group ? group->assets : std::vector<kernel::AssetData>{};
}

bool ItemGroupConfigModel::IsUpgrades(const ItemGroupConfigData& group) {
    if (group.type == ItemGroupConfigType::Upgrades) return true;
    eng::Console::LogError("Attempted to get next item upgrade for an item group of type: " +
                           ItemGroupConfigTypeName(group.type));
    return false;
}

std::string ItemGroupConfigModel::GetUsedItemId(const std::string& groupId) const {
    const ItemGroupConfigData* group = Find(groupId);
    return group ? GetUsedItemId(*group) : std::string();
}

std::string ItemGroupConfigModel::GetUsedItemId(const ItemGroupConfigData& group) const {
    if (!IsUpgrades(group)) return {};
    // The outer loop runs over the inventory, so its order decides when several members are in
    // use: for items {a, b, c} with c ahead of a in the inventory, the answer is c, not the lowest
    // step.
    for (const ItemData& item : inventoryStateModel_->GetItemsInUse()) {
        if (std::find(group.items.begin(), group.items.end(), item.itemConfigId) !=
            group.items.end()) {
            return item.itemConfigId;
        }
    }
    return {};
}

std::string ItemGroupConfigModel::GetNextUpgradeItemId(const std::string& itemId,
                                                       const std::string& groupId) const {
    const ItemGroupConfigData* group = Find(groupId);
    if (!group || !IsUpgrades(*group)) return {};
    const auto it = std::find(group->items.begin(), group->items.end(), itemId);
    // The test for a missing item must come first, because stepping past end() is undefined. For
    // {a, b, c}, a gives b, while c and an unknown id both give an empty string.
    if (it == group->items.end() || it + 1 == group->items.end()) return {};
    return *(it + 1);
}

std::optional<ItemConfigData> ItemGroupConfigModel::GetPackCost(const std::string& groupId) const {
    const ItemGroupConfigData* group = Find(groupId);
    if (!group) return std::nullopt;
    if (group->type != ItemGroupConfigType::Pack) {
        eng::Console::LogError("Attempted to get cost for an item group type that is not a pack: " +
                               ItemGroupConfigTypeName(group->type));
        return std::nullopt;
    }
    for (const std::string& member : group->items) {
        const auto item = itemConfigModel_->GetItem(member);
        // Members are tried in group order and the first PackCost item wins; an id the item model
        // does not find is passed over, not treated as an error.
        if (item && item->itemType == ItemType::PackCost) return item;
    }
    eng::Console::LogError("Cannot find a pack cost item for item group with id " + groupId);
    return std::nullopt;
}

std::string ItemGroupConfigModel::RowProblem(const ItemGroupConfigData& group) const {
    // The cast lets a number without an enumerator be tested: 0 and 1 pass, 2 gives "unknown group
    // type 2". A new group type needs the upper bound raised too.
    const auto type = static_cast<int32_t>(group.type);
    return rowcheck::First({
        type < 0 || type > 1 ? "unknown group type " + std::to_string(type) : "",
        rowcheck::Restrictions(group.restrictions),
        rowcheck::Assets(group.assets),
        rowcheck::Properties(group.properties),
    });
}

}  // namespace economy
