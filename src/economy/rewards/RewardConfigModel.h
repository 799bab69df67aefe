#pragma once
// The reward schedules ("reward_config"). A row the schedules cannot run on is left out at load,
// with a warning: an unknown type or delay unit, a negative delay, a Consecutive schedule without
// delays, a factor that is negative or not a number, or a schedule without prizes.
#include <optional>
#include <string>
#include <vector>

#include "data/models/ConfigModel.h"
#include "economy/rewards/RewardConfigData.h"
#include "economy/rewards/RewardItemConfigModel.h"

namespace economy {

class RewardConfigModel : public data::ConfigModel<RewardConfigData> {
public:
    RewardConfigModel() : ConfigModel("RewardConfigModel") {}

    template <class I>
    void Inject(I& in) {
        ConfigModel::Inject(in);
        in(rewardItemConfigModel_);
    }

    std::optional<RewardConfigData> GetById(const std::string& id) const;
    // Advent when there is no such schedule.
    RewardType GetRewardType(const std::string& id) const;
    std::vector<GameElementData> GetRestrictions(const std::string& id) const {
        return GetConfig(id).restrictions;
    }
    std::vector<int32_t> GetDelays(const std::string& id) const { return GetConfig(id).delays; }
    DelayType GetDelayType(const std::string& id) const { return GetConfig(id).delayType; }

protected:
    std::string RowProblem(const RewardConfigData& config) const override;

private:
    std::shared_ptr<RewardItemConfigModel> rewardItemConfigModel_;
};

}  // namespace economy
