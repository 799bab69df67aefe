#pragma once
// Reward schedules ("reward_config") and their prizes in order ("reward_item_config").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/db/IConfigData.h"
#include "economy/elements/GameElementData.h"

namespace economy {

enum class RewardType : int32_t {
    Advent = 0,          // advances by the time passed; past the last prize starts again
    Consecutive = 1,     // one at a time; a gap longer than the delay restarts it
    NonConsecutive = 2,  // one at a time, no restart
    Random = 3,
    MysteryBox = 4,  // the only type a mystery box opens
};
// The unit of a schedule's delays.
enum class DelayType : int32_t { Hours = 0, Days = 1, Minutes = 2, None = 3 };

std::string RewardTypeName(RewardType type);
std::string DelayTypeName(DelayType type);

struct RewardConfigData : data::IConfigData {
    std::string id;
    RewardType rewardType = RewardType::Advent;
    DelayType delayType = DelayType::Hours;
    std::vector<int32_t> delays;  // the delay before a prize: the entry at its index modulo
    float socialFactor = 1;
    float rvFactor = 1;
    bool doubleFactor = false;  // the social factor may stack on the rewarded-video one
    bool permanentSocialFactor = false;
    std::vector<GameElementData> restrictions;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("rewardType", rewardType);
        v("delayType", delayType);
        v("delays", delays);
        v("socialFactor", socialFactor);
        v("rvFactor", rvFactor);
        v("doubleFactor", doubleFactor);
        v("permanentSocialFactor", permanentSocialFactor);
        v("restrictions", restrictions);
    }

    std::string GetTableName() const override { return "reward_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    std::unique_ptr<data::IConfigData> Clone() const override {
        return std::make_unique<RewardConfigData>(*this);
    }
};

struct RewardItemConfigData : data::IConfigData {
    std::string id;
    float weight = 0;            // chance in the weighted pick
    float rangeMultiplayer = 1;  // upper bound of a random multiplier; 1 or less: none
    std::vector<GameElementData> rewards;
    std::vector<GameElementData> restrictions;  // carried only
    bool allowSocialFactor = false;
    bool allowRVFactor = false;
    std::string rewardConfigId;
    int32_t index = 0;  // place in the schedule and key into its delays

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("weight", weight);
        v("rangeMultiplayer", rangeMultiplayer);
        v("rewards", rewards);
        v("restrictions", restrictions);
        v("allowSocialFactor", allowSocialFactor);
        v("allowRVFactor", allowRVFactor);
        v("rewardConfigId", rewardConfigId);
        v("index", index);
    }

    std::string GetTableName() const override { return "reward_item_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    std::unique_ptr<data::IConfigData> Clone() const override {
        return std::make_unique<RewardItemConfigData>(*this);
    }
};

}  // namespace economy
