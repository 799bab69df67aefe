#pragma once
// Packs and upgrade chains ("item_group_config"). An id the table lacks answers none or an
// empty value; the group algorithms log their errors and never throw.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/models/ConfigModel.h"
#include "economy/models/InventoryStateModel.h"
#include "economy/models/ItemConfigModel.h"
#include "economy/records/CatalogueConfigData.h"

namespace economy {

class ItemGroupConfigModel : public data::ConfigModel<ItemGroupConfigData> {
public:
    ItemGroupConfigModel() : ConfigModel("ItemGroupConfigModel") {}

    template <class I>
    void Inject(I& in) {
        ConfigModel::Inject(in);
        in(itemConfigModel_);
        in(inventoryStateModel_);
    }

    std::optional<ItemGroupConfigData> GetGroup(const std::string& id) const;
    std::optional<ItemGroupConfigData> GetGroupByName(const std::string& name) const;
    std::optional<ItemGroupConfigData> GetGroupByCategory(const std::string& category) const;
    std::vector<ItemGroupConfigData> GetAllGroups() const;

    int32_t GetIndex(const std::string& id) const;
    ItemGroupConfigType GetItemGroupType(const std::string& id) const;
    std::vector<std::string> GetItemIds(const std::string& id) const;
    std::vector<GameElementData> GetRestrictions(const std::string& id) const;
    std::vector<kernel::AssetData> GetAssets(const std::string& id) const;

    // The member of an upgrade chain that is in use (inventory order), or empty.
    std::string GetUsedItemId(const std::string& groupId) const;
    std::string GetUsedItemId(const ItemGroupConfigData& group) const;
    // The member after itemId in an upgrade chain; empty after the last or for a non-member.
    std::string GetNextUpgradeItemId(const std::string& itemId, const std::string& groupId) const;
    // The pack's PackCost item (a member the catalogue lacks is not one), or none, logged.
    std::optional<ItemConfigData> GetPackCost(const std::string& groupId) const;

protected:
    std::string RowProblem(const ItemGroupConfigData& group) const override;

private:
    // A row of this model, valid until it loads again.
    const ItemGroupConfigData* Find(const std::string& id) const;
    // An Upgrades group; else logs the error and answers false.
    static bool IsUpgrades(const ItemGroupConfigData& group);

    std::shared_ptr<ItemConfigModel> itemConfigModel_;
    std::shared_ptr<InventoryStateModel> inventoryStateModel_;
};

}  // namespace economy
