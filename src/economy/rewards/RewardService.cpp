/*
 * Decides whether a reward schedule can be claimed, picks the prize in order or by weight, applies
 * the active factors and hands out the amounts. CollectReward and the random claims check first,
 * then meet in Claim, which opens a save batch, grants through ClaimItemConfigId and has
 * RewardStateModel record the claim. The claim history in that model drives the next prize, its
 * delay and the streak, so a reset of the history must come before the next prize is read. The
 * factor flags live only in this object and are not part of the saved state.
 */
#include "economy/rewards/RewardService.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <random>

#include "data/models/SaveBatch.h"
#include "engine/Random.h"

namespace economy {

namespace {
using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

// factor × value in 32-bit floating point, to the nearest whole number (halves to even).
int32_t Scaled(float factor, int32_t value) {
    // Halves go to the even neighbour: 1.5 × 3 = 4.5 gives 4, while 1.5 × 5 = 7.5 gives 8.
    const float product = std::nearbyint(factor * static_cast<float>(value));
    // The upper bound is the largest float below 2^31. INT32_MAX itself would round up to
    // 2147483648 as a float, and casting that to int32_t is undefined.
    return static_cast<int32_t>(std::clamp(product, -2147483648.0f, 2147483520.0f));
}

// The delay before a prize: the entry at its index modulo the count.
int32_t DelayFor(const std::vector<int32_t>& delays, int32_t index) {
    // A signed count keeps a negative index negative in the modulo; an unsigned one would wrap it
    // to a huge number. The list must not be empty, or the modulo divides by zero, so callers test
    // that first.
    const auto count = static_cast<int64_t>(delays.size());
    // With three delays, index 4 gives entry 1, and index -1 gives -1 + 3 = 2, the last entry.
    return delays[static_cast<std::size_t>(((index % count) + count) % count)];
}
}  // namespace

// Seeded from the engine's seeded generator in virtual time, so that a scripted run draws the same
// prizes.
RewardService::RewardService() {
    // Held by shared_ptr because std::function copies its callable: copies of random_ then advance
    // one generator instead of repeating each other's numbers.
    auto engine = std::make_shared<std::mt19937>(eng::Random::FreshSeed());
    random_ = [engine] {
        // Dividing by the generator's maximum makes exactly 1.0 possible, which code that turns
        // the number into an index must allow for.
        return static_cast<double>((*engine)()) / static_cast<double>(std::mt19937::max());
    };
}

bool RewardService::ClockBehind(const std::string& rewardConfigId) const {
    // Strictly before: a clock that equals the last claim's time is not behind.
    return clock_->GetLocalTime() < rewardStateModel_->GetLastRewardedTime(rewardConfigId);
}

bool RewardService::EligbleForReward(const std::string& rewardConfigId) {
    // The restrictions are looked at only once the delay has passed.
    return VerifyDelayPassed(rewardConfigId) && VerifyRestrictions(rewardConfigId);
}

// Measures the time since the last claim against the delay at the next prize's index. A schedule
// without claims counts from kNoClaimDate.
bool RewardService::VerifyDelayPassed(const std::string& rewardConfigId) const {
    const auto config = rewardConfigModel_->GetById(rewardConfigId);
    const auto next = rewardStateModel_->NextReward(rewardConfigId);
    if (!config || !next || ClockBehind(rewardConfigId)) return false;
    // Without delays there is nothing to wait for, and DelayFor cannot take an empty list.
    if (config->delays.empty()) return true;
    const int32_t delay = DelayFor(config->delays, next->index);
    const auto elapsed =
        clock_->GetLocalTime() - rewardStateModel_->GetLastRewardedTime(rewardConfigId);
    // The full delay is enough. Days are spans of 24 hours here, not game days: with a delay of 1,
    // a claim on Monday at 20:00 opens the next one on Tuesday at 20:00.
    switch (config->delayType) {
        case DelayType::Hours:
            return elapsed >= hours(delay);
        case DelayType::Days:
            return elapsed >= days(delay);
        case DelayType::Minutes:
            return elapsed >= minutes(delay);
        case DelayType::None:
            return true;
    }
    // Reached only by a delay type outside the enum, which is never eligible.
    return false;
}

bool RewardService::VerifyRestrictions(const std::string& rewardConfigId) {
    const auto config = rewardConfigModel_->GetById(rewardConfigId);
    return config && restrictionVerifier_->VerifyRestrictions(config->restrictions);
}

bool RewardService::TimeForConsecutiveRewardPassed(const std::string& rewardConfigId) const {
    const auto config = rewardConfigModel_->GetById(rewardConfigId);
    if (!config || config->rewardType != RewardType::Consecutive || config->delays.empty()) {
        return false;
    }
    const auto next = rewardStateModel_->NextReward(rewardConfigId);
    if (!next) return false;
    const int32_t delay = DelayFor(config->delays, next->index);
    const kernel::LocalDateTime now = clock_->GetLocalTime();
    const kernel::LocalDateTime last = rewardStateModel_->GetLastRewardedTime(rewardConfigId);
    // Days compare game days; the other units compare the times themselves.
    switch (config->delayType) {
        case DelayType::Days:
            // With a delay of 1, a claim on Monday still continues the streak during Tuesday's
            // game day (1 > 1 is false) and loses it from Wednesday's start (2 > 1).
            return clock_->GetDateStart(now) - clock_->GetDateStart(last) > days(delay);
        case DelayType::Hours:
            return now - last > hours(delay);
        case DelayType::Minutes:
            return now - last > minutes(delay);
        case DelayType::None:
            return false;
    }
    return false;
}

std::vector<GameElementData> RewardService::CollectReward(const std::string& rewardConfigId) {
    if (!EligbleForReward(rewardConfigId)) return {};
    // A lapsed streak is cleared before NextReward is asked, so that the claim falls on the first
    // prize and not on the one after the last claim.
    if (TimeForConsecutiveRewardPassed(rewardConfigId)) {
        rewardStateModel_->ResetRewards(rewardConfigId);
    }
    // The dereference holds because eligibility requires a next prize, and a reset changes the
    // claims but not the list of prizes.
    return Claim(rewardConfigId, rewardStateModel_->NextReward(rewardConfigId)->id);
}

std::vector<GameElementData> RewardService::Claim(const std::string& rewardConfigId,
                                                  const std::string& rewardItemConfigId) {
    // Opened before the grant, so that what the signal's listeners save and the claim's own record
    // are written together.
    data::SaveBatch batch(*gameDB_);
    // A claim that is not written grants nothing, so a watched video's factor stays for the next.
    const bool rv = rvFactor_[rewardConfigId];
    // This grants at once and clears the video factor; the steps after it decide whether the grant
    // stands.
    auto amounts = ClaimItemConfigId(rewardItemConfigId);
    if (!rewardStateModel_->ClaimReward(rewardConfigId, rewardItemConfigId)) batch.Cancel();
    if (!batch.Close()) {
        // ClaimItemConfigId has already cleared the flag, so a failed claim has to put it back.
        rvFactor_[rewardConfigId] = rv;
        return {};
    }
    return amounts;
}

RewardData RewardService::CollectRandomReward(const std::string& rewardConfigId,
                                              const std::vector<std::string>& subset,
                                              bool checkIfEligible) {
    // A claim without the eligibility check skips delays and restrictions, but a clock behind the
    // last claim still refuses it before anything is granted.
    if (checkIfEligible ? !EligbleForReward(rewardConfigId) : ClockBehind(rewardConfigId)) {
        return {};
    }
    std::vector<RewardItemConfigData> candidates;
    for (const RewardItemConfigData& prize : rewardItemConfigModel_->GetRewards(rewardConfigId)) {
        for (const std::string& id : subset) {
            // A prize named twice in the subset enters twice and doubles its chance: with equal
            // weights, A, A, B gives A two thirds.
            if (id == prize.id) candidates.push_back(prize);
        }
    }
    const float factor = WeightNormalizingFactor(candidates);
    if (factor == 0) return {};  // nothing to pick: no candidates, or no weight at all
    const double r = random_();
    float sum = 0;
    for (const RewardItemConfigData& candidate : candidates) {
        // The running sum splits 0 to 1 by weight. Weights 1 and 3 give a factor of 0.25 and
        // bounds of 0.25 and 1, so r = 0.2 picks the first and r = 0.6 the second.
        sum += factor * candidate.weight;
        if (r <= sum) {
            auto amounts = Claim(rewardConfigId, candidate.id);
            // Empty amounts alone do not prove a refusal, as a prize may have no rewards. Only
            // when the prize does have some is the claim reported as not made, without an id.
            if (amounts.empty() && !candidate.rewards.empty()) return {};
            return {std::move(amounts), candidate.id};
        }
    }
    return {};
}

std::vector<GameElementData> RewardService::CollectRandomReward(const std::string& rewardConfigId) {
    std::vector<std::string> all;
    for (const auto& prize : RewardsList(rewardConfigId)) all.push_back(prize.id);
    return CollectRandomReward(rewardConfigId, all, true).rewards;
}

// Draws among all prizes of the schedule without waiting for its delay or checking its
// restrictions.
std::vector<GameElementData> RewardService::CollectImmediateRandomReward(
    const std::string& rewardConfigId) {
    std::vector<std::string> all;
    for (const auto& prize : RewardsList(rewardConfigId)) all.push_back(prize.id);
    return CollectRandomReward(rewardConfigId, all, false).rewards;
}

// The subset is drawn evenly, without regard to weights; these count only in the claim that
// follows. The draws use up random numbers even when the schedule then proves not eligible.
std::vector<GameElementData> RewardService::CollectRandomReward(const std::string& rewardConfigId,
                                                                std::size_t subsetSize) {
    std::vector<std::string> left;
    for (const auto& prize : RewardsList(rewardConfigId)) left.push_back(prize.id);
    std::vector<std::string> drawn;
    while (drawn.size() < subsetSize && !left.empty()) {
        // A random number of exactly 1.0 would give the index one past the end: with four left,
        // 1.0 × 4 = 4 is brought down to 3.
        const auto at =
            std::min(left.size() - 1,
                     static_cast<std::size_t>(random_() * static_cast<double>(left.size())));
        drawn.push_back(left[at]);
        // Removing the drawn prize keeps the subset free of repeats and ends the loop when
        // subsetSize exceeds the number of prizes.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return CollectRandomReward(rewardConfigId, drawn, true).rewards;
}

float RewardService::WeightNormalizingFactor(const std::vector<RewardItemConfigData>& prizes) {
    float sum = 0;
    for (const auto& prize : prizes) sum += prize.weight;
    // Weights 2, 3 and 5 give 0.1. The 0 for a sum that is not positive avoids the division and
    // tells the caller there is nothing to pick.
    return sum > 0 ? 1.0f / sum : 0.0f;
}

std::vector<GameElementData> RewardService::ClaimItemConfigId(
    const std::string& rewardItemConfigId) {
    const auto item = rewardItemConfigModel_->GetItemById(rewardItemConfigId);
    const auto schedule = item ? rewardConfigModel_->GetById(item->rewardConfigId) : std::nullopt;
    if (!item || !schedule) {
        eng::Console::LogWarning("RewardService - cannot grant the unknown prize " +
                                 rewardItemConfigId);
        return {};
    }
    // A copy, so that the factors do not touch the configured rewards.
    std::vector<GameElementData> amounts = item->rewards;
    const bool rv = rvFactor_[schedule->id] && item->allowRVFactor;
    for (GameElementData& amount : amounts) {
        if (rv) amount.value = Scaled(schedule->rvFactor, amount.value);
        // Both factors meet only if the schedule allows it. With a value of 10, a video factor of
        // 2 and a social factor of 1.5, doubleFactor gives 20 and then 30; without it the result
        // stays 20.
        if (item->allowSocialFactor && socialFactor_ && (!rv || schedule->doubleFactor)) {
            amount.value = Scaled(schedule->socialFactor, amount.value);
        }
        if (item->rangeMultiplayer > 1) {
            // Drawn anew for each amount, between 1 and rangeMultiplayer: a range of 3 and a
            // random 0.5 give 1 + 0.5 × 2 = 2.
            const auto m = static_cast<float>(1.0 + random_() * (item->rangeMultiplayer - 1.0));
            eng::Console::Log("RewardService - Applying random range multiplier : " +
                              std::to_string(m));
            amount.value = Scaled(m, amount.value);
        }
    }
    collectGameElementsSignal_->Dispatch(amounts);
    // Used up even when this prize does not allow the video factor. The social factor stays on.
    rvFactor_[schedule->id] = false;
    return amounts;
}

// Does the reset of CollectReward without a claim, so that NextReward already answers with the
// first prize once a streak has lapsed.
void RewardService::UpdateConsecutiveStatus(const std::string& rewardConfigId) {
    if (TimeForConsecutiveRewardPassed(rewardConfigId)) {
        rewardStateModel_->ResetRewards(rewardConfigId);
    }
}

void RewardService::ActivateSocialFactor(const std::string& /*rewardConfigId*/) {
    socialFactor_ = true;
}

void RewardService::ActivateRVFactor(const std::string& rewardConfigId) {
    // A flag and not a count: activating it twice before a claim still applies the factor once.
    rvFactor_[rewardConfigId] = true;
}

std::vector<int32_t> RewardService::GetDelays(const std::string& rewardConfigId) const {
    return rewardConfigModel_->GetDelays(rewardConfigId);
}

kernel::IRewardSchedules::DelayUnit RewardService::GetDelayUnit(
    const std::string& rewardConfigId) const {
    // The cast relies on both enums giving the same number to the same unit; a change to one must
    // be made in the other.
    return static_cast<DelayUnit>(rewardConfigModel_->GetDelayType(rewardConfigId));
}

std::optional<int32_t> RewardService::NextRewardIndex(const std::string& rewardConfigId) const {
    const auto next = rewardStateModel_->NextReward(rewardConfigId);
    return next ? std::optional<int32_t>(next->index) : std::nullopt;
}

std::string RewardService::GetLastRewardedDate(const std::string& rewardConfigId) const {
    return rewardStateModel_->GetLastRewardedDate(rewardConfigId);
}

}  // namespace economy
