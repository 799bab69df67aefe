/*
 * Answers lookups in the reward schedule and prize tables and judges which rows can be used. Each
 * RowProblem returns a text for the first problem it finds and an empty string for a usable row.
 * The schedule check asks the prize model for the schedule's prizes, so the prize table has to be
 * filled first, or schedules would be refused as having none.
 */
#include <cmath>

#include "economy/models/ItemConfigModel.h"
#include "economy/rewards/RewardConfigModel.h"

namespace economy {

namespace {
// The finite test is what keeps out infinity, which would pass the comparison; zero is accepted.
bool UsableFactor(float value) { return std::isfinite(value) && value >= 0; }
}  // namespace

// Hands out a copy, so changing the result leaves the table as it was.
std::optional<RewardConfigData> RewardConfigModel::GetById(const std::string& id) const {
    if (const RewardConfigData* config = FindById(_configs, id)) return *config;
    return std::nullopt;
}

RewardType RewardConfigModel::GetRewardType(const std::string& id) const {
    const RewardConfigData* config = FindById(_configs, id);
    // The fallback looks the same as a real Advent schedule; GetById tells the two apart.
    return config ? config->rewardType : RewardType::Advent;
}

std::string RewardConfigModel::RowProblem(const RewardConfigData& config) const {
    const auto type = static_cast<int32_t>(config.rewardType);
    // The range is checked by number, with MysteryBox as the last valid type: 4 passes and 5 is
    // refused. An enumerator added after it needs this bound moved.
    if (type < 0 || type > static_cast<int32_t>(RewardType::MysteryBox)) {
        return "unknown reward type " + std::to_string(type);
    }
    const auto delayType = static_cast<int32_t>(config.delayType);
    // None plays the same part here as the last valid unit.
    if (delayType < 0 || delayType > static_cast<int32_t>(DelayType::None)) {
        return "unknown delay type " + std::to_string(delayType);
    }
    for (const int32_t delay : config.delays) {
        if (delay < 0) return "a negative delay";
    }
    // A Consecutive schedule restarts when the gap exceeds its delay, so it needs at least one
    // entry; a delay of zero counts.
    if (config.rewardType == RewardType::Consecutive && config.delays.empty()) {
        return "a Consecutive schedule without delays";
    }
    if (!UsableFactor(config.socialFactor) || !UsableFactor(config.rvFactor)) {
        return "a factor that is negative or not a number";
    }
    // Prize rows left out of their own table do not count here.
    if (rewardItemConfigModel_->GetRewards(config.id).empty()) return "no prizes";
    return {};
}

std::vector<RewardItemConfigData> RewardItemConfigModel::GetRewards(
    const std::string& rewardConfigId) const {
    std::vector<RewardItemConfigData> prizes;
    for (const RewardItemConfigData& item : _configs) {
        if (item.rewardConfigId == rewardConfigId) prizes.push_back(item);
    }
    return ByIndex(std::move(prizes));
}

std::optional<RewardItemConfigData> RewardItemConfigModel::GetItemById(
    const std::string& rewardItemConfigId) const {
    if (const RewardItemConfigData* item = FindById(_configs, rewardItemConfigId)) return *item;
    return std::nullopt;
}

std::vector<GameElementData> RewardItemConfigModel::GetRewardsForItem(
    const std::string& rewardItemConfigId) const {
    const RewardItemConfigData* item = FindById(_configs, rewardItemConfigId);
    // A prize without amounts and an unknown id both give an empty list.
    return item ? item->rewards : std::vector<GameElementData>{};
}

std::string RewardItemConfigModel::RowProblem(const RewardItemConfigData& item) const {
    if (!UsableFactor(item.weight)) return "a weight that is negative or not a number";
    if (!UsableFactor(item.rangeMultiplayer)) return "a range that is negative or not a number";
    for (const GameElementData& amount : item.rewards) {
        // Zero amounts pass; only the first negative one is reported.
        if (amount.value < 0) return "a negative amount of " + amount.key;
    }
    return {};
}

}  // namespace economy
