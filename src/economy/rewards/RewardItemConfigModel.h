#pragma once
// The prizes of the reward schedules ("reward_item_config"). A row with a weight or range that is
// negative or not a number, or with a negative amount, is left out at load, with a warning.
#include <optional>
#include <string>
#include <vector>

#include "data/models/ConfigModel.h"
#include "economy/rewards/RewardConfigData.h"

namespace economy {

class RewardItemConfigModel : public data::ConfigModel<RewardItemConfigData> {
public:
    RewardItemConfigModel() : ConfigModel("RewardItemConfigModel") {}

    // The schedule's prizes by index ascending (equal indexes in table order).
    std::vector<RewardItemConfigData> GetRewards(const std::string& rewardConfigId) const;
    std::size_t GetRewardsLength(const std::string& rewardConfigId) const {
        return GetRewards(rewardConfigId).size();
    }
    std::optional<RewardItemConfigData> GetItemById(const std::string& rewardItemConfigId) const;
    // Copies of the prize's amounts; empty when there is no such prize.
    std::vector<GameElementData> GetRewardsForItem(const std::string& rewardItemConfigId) const;

protected:
    std::string RowProblem(const RewardItemConfigData& item) const override;
};

}  // namespace economy
