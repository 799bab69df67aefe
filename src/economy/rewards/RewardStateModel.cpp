/*
 * Keeps the list of claims and works out from it which prize a schedule hands out next. The
 * queries build on one another: GetRewardHistory filters the claims, GetRewardItemHistory turns
 * them into prizes, and the last prize, its index and the last date follow from these. NextReward
 * finds the last prize in the configured order and moves on by RewardSkip. Nothing but the claims
 * is stored, so removing a schedule's claims puts it back to its first prize.
 */
#include "economy/rewards/RewardStateModel.h"

#include <algorithm>
#include <chrono>

#include "economy/models/ItemConfigModel.h"

namespace economy {

namespace {
using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
}  // namespace

// A claim whose prize is no longer in the schedule's configuration is passed over, so it affects
// neither the last date nor the next prize.
std::vector<RewardItemData> RewardStateModel::GetRewardHistory(
    const std::string& rewardConfigId) const {
    const auto prizes = rewardItemConfigModel_->GetRewards(rewardConfigId);
    std::vector<RewardItemData> history;
    for (const RewardItemData& claim : _data.rewards) {
        if (claim.rewardConfigId == rewardConfigId &&
            FindById(prizes, claim.rewardItemConfigId) != nullptr) {
            history.push_back(claim);
        }
    }
    return history;
}

std::vector<RewardItemConfigData> RewardStateModel::GetRewardItemHistory(
    const std::string& rewardConfigId) const {
    const auto prizes = rewardItemConfigModel_->GetRewards(rewardConfigId);
    std::vector<RewardItemConfigData> items;
    for (const RewardItemData& claim : GetRewardHistory(rewardConfigId)) {
        // GetRewardHistory has kept only claims whose prize is found, so the pointer is not null
        // here.
        items.push_back(*FindById(prizes, claim.rewardItemConfigId));
    }
    return items;
}

std::optional<RewardItemConfigData> RewardStateModel::GetLastReward(
    const std::string& rewardConfigId) const {
    auto items = GetRewardItemHistory(rewardConfigId);
    if (items.empty()) return std::nullopt;
    // Claims are appended as they are made, so the last entry is the latest.
    return items.back();
}

std::vector<int32_t> RewardStateModel::GetRewardIndexHistory(
    const std::string& rewardConfigId) const {
    std::vector<int32_t> indexes;
    for (const auto& item : GetRewardItemHistory(rewardConfigId)) indexes.push_back(item.index);
    return indexes;
}

int32_t RewardStateModel::GetLastRewardIndex(const std::string& rewardConfigId) const {
    const auto last = GetLastReward(rewardConfigId);
    // 0 also stands for no claim at all; GetLastReward tells the two apart.
    return last ? last->index : 0;
}

std::string RewardStateModel::GetLastRewardedDate(const std::string& rewardConfigId) const {
    const auto history = GetRewardHistory(rewardConfigId);
    return history.empty() ? kNoClaimDate : history.back().rewardDate;
}

kernel::LocalDateTime RewardStateModel::GetLastRewardedTime(
    const std::string& rewardConfigId) const {
    // A date that cannot be read counts as no claim, which lets the schedule go on from a time
    // long past instead of failing.
    if (auto time = clock_->ParseTime(GetLastRewardedDate(rewardConfigId))) return *time;
    return clock_->ParseTime(kNoClaimDate).value_or(kernel::LocalDateTime{});
}

int32_t RewardStateModel::RewardSkip(const std::string& rewardConfigId) const {
    const auto config = rewardConfigModel_->GetById(rewardConfigId);
    if (config && config->rewardType != RewardType::Advent) return 1;
    if (!config || config->delays.size() != 1) {
        eng::Console::LogError("RewardConfigId " + rewardConfigId +
                               " is Advent but has more than one delay or none at all, set to "
                               "only have one delay value");
        return 0;
    }
    kernel::LocalDateTime now = clock_->GetLocalTime();
    // For Days only the present is taken back to the start of its game day; the last claim keeps
    // its time of day.
    if (config->delayType == DelayType::Days) now = clock_->GetDateStart(now);
    const auto span = now - GetLastRewardedTime(rewardConfigId);
    const int32_t delay = config->delays.front();
    // Each delay in its own unit; no waiting counts as a quotient of 0.
    kernel::ClockTicks unit{0};
    switch (config->delayType) {
        case DelayType::Days:
            unit = days(delay);
            break;
        case DelayType::Hours:
            unit = hours(delay);
            break;
        case DelayType::Minutes:
            unit = minutes(delay);
            break;
        case DelayType::None:
            break;
    }
    // Whole delays only: 50 hours at a delay of 24 hours give 2. The test keeps a delay of zero,
    // or a schedule without waiting, from dividing by zero.
    const int64_t passed = unit.count() > 0 ? span / unit : 0;
    // At least 1, so that a claim made before a full delay has passed still moves to the next
    // prize; the upper bound keeps the cast within int32_t.
    return static_cast<int32_t>(std::clamp<int64_t>(passed, 1, INT32_MAX));
}

std::optional<RewardItemConfigData> RewardStateModel::NextReward(
    const std::string& rewardConfigId) const {
    const auto prizes = rewardItemConfigModel_->GetRewards(rewardConfigId);
    if (prizes.empty()) return std::nullopt;
    const auto last = GetLastReward(rewardConfigId);
    // A schedule without claims starts at the first prize in configured order.
    if (!last) return prizes.front();
    // Always found, since GetLastReward returns only prizes of this schedule.
    const auto at = std::find_if(prizes.begin(), prizes.end(),
                                 [&](const auto& prize) { return prize.id == last->id; });
    const auto a = static_cast<std::size_t>(at - prizes.begin()) +
                   static_cast<std::size_t>(RewardSkip(rewardConfigId));
    const auto config = rewardConfigModel_->GetById(rewardConfigId);
    if (!config || config->rewardType == RewardType::Advent) {
        // An Advent skip that runs past the end starts again at the first prize and does not wrap
        // by the remainder. With four prizes and the last claim at position 1, a skip of 2 gives
        // position 3, and a skip of 4 gives position 0, not 1.
        return a < prizes.size() ? prizes[a] : prizes.front();
    }
    // Other schedules go round: after position 3 of four comes 4 % 4 = 0.
    return prizes[a % prizes.size()];
}

bool RewardStateModel::ClaimReward(const std::string& rewardConfigId,
                                   const std::string& rewardItemConfigId) {
    const kernel::LocalDateTime now = clock_->GetLocalTime();
    // Checked before the history is touched, so a refusal leaves it as it was.
    if (now < GetLastRewardedTime(rewardConfigId)) {
        eng::Console::LogWarning("RewardStateModel - the clock stands before the last claim of " +
                                 rewardConfigId + "; the claim is not recorded");
        return false;
    }
    const bool again = std::any_of(_data.rewards.begin(), _data.rewards.end(), [&](const auto& c) {
        return c.rewardConfigId == rewardConfigId && c.rewardItemConfigId == rewardItemConfigId;
    });
    // Claiming a prize again begins a new round. After A, B and C, a new claim of A leaves only A
    // in the history, and B comes next. This must come before the push, or the new claim would be
    // erased too.
    if (again) ResetRewards(rewardConfigId);
    _data.rewards.push_back({rewardItemConfigId, rewardConfigId, clock_->ToTimeText(now)});
    return Save();
}

void RewardStateModel::ResetRewards(const std::string& rewardConfigId) {
    // Removes the schedule's claims by its id alone, including those GetRewardHistory passes over;
    // other schedules keep their claims and order.
    std::erase_if(_data.rewards,
                  [&](const RewardItemData& c) { return c.rewardConfigId == rewardConfigId; });
}

}  // namespace economy
