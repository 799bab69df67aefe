#pragma once
// Claims of the reward schedules: whether one may be claimed now, the prize in order or a
// weighted random one, the active factors applied, the amounts granted through
// CollectGameElementsSignal and the claim recorded. A claim's grant and its record are saved in
// one batch: both or neither. "Now" comes only from the game clock; a clock that stands before a
// schedule's last claim never makes it eligible nor records a claim. The ticker reads the
// schedules through IRewardSchedules.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/db/IGameDB.h"
#include "economy/EconomySignals.h"
#include "economy/restrictions/RestrictionVerifier.h"
#include "economy/rewards/RewardStateModel.h"
#include "kernel/interfaces/ITickerSchedules.h"

namespace economy {

class RewardService : public kernel::IRewardSchedules {
public:
    // Uniform in [0, 1], both ends possible.
    using RandomSource = std::function<double()>;

    RewardService();

    template <class I>
    void Inject(I& in) {
        in(rewardConfigModel_);
        in(rewardItemConfigModel_);
        in(rewardStateModel_);
        in(restrictionVerifier_);
        in(collectGameElementsSignal_);
        in(clock_);
        in(gameDB_);
    }

    bool EligbleForReward(const std::string& rewardConfigId);
    bool VerifyDelayPassed(const std::string& rewardConfigId) const;
    bool VerifyRestrictions(const std::string& rewardConfigId);
    // A Consecutive schedule whose gap since the last claim is longer than the next delay.
    bool TimeForConsecutiveRewardPassed(const std::string& rewardConfigId) const;

    // The scheduled claim: the granted amounts, empty when not eligible.
    std::vector<GameElementData> CollectReward(const std::string& rewardConfigId);
    // The weighted pick among the prizes named in subset (a prize once per naming).
    RewardData CollectRandomReward(const std::string& rewardConfigId,
                                   const std::vector<std::string>& subset, bool checkIfEligible);
    std::vector<GameElementData> CollectRandomReward(const std::string& rewardConfigId);
    std::vector<GameElementData> CollectImmediateRandomReward(const std::string& rewardConfigId);
    // subsetSize distinct prizes drawn at random (at most all of them), then the weighted claim.
    std::vector<GameElementData> CollectRandomReward(const std::string& rewardConfigId,
                                                     std::size_t subsetSize);

    static float WeightNormalizingFactor(const std::vector<RewardItemConfigData>& prizes);
    // The prize's amounts with the active factors, granted; empty for an unknown prize.
    std::vector<GameElementData> ClaimItemConfigId(const std::string& rewardItemConfigId);
    std::vector<RewardItemConfigData> RewardsList(const std::string& rewardConfigId) const {
        return rewardItemConfigModel_->GetRewards(rewardConfigId);
    }
    void ResetState(const std::string& rewardConfigId) {
        rewardStateModel_->ResetRewards(rewardConfigId);
    }
    void UpdateConsecutiveStatus(const std::string& rewardConfigId);
    // For every schedule, for the rest of the run.
    void ActivateSocialFactor(const std::string& rewardConfigId);
    // Until the next claim of a prize of that schedule.
    void ActivateRVFactor(const std::string& rewardConfigId);

    void SetRandomSource(RandomSource random) { random_ = std::move(random); }

    std::vector<int32_t> GetDelays(const std::string& rewardConfigId) const override;
    DelayUnit GetDelayUnit(const std::string& rewardConfigId) const override;
    std::optional<int32_t> NextRewardIndex(const std::string& rewardConfigId) const override;
    std::string GetLastRewardedDate(const std::string& rewardConfigId) const override;

private:
    // The claim of a picked prize: granted and recorded in one batch; empty when refused.
    std::vector<GameElementData> Claim(const std::string& rewardConfigId,
                                       const std::string& rewardItemConfigId);
    // Whether the clock stands before the schedule's last claim.
    bool ClockBehind(const std::string& rewardConfigId) const;

    std::shared_ptr<RewardConfigModel> rewardConfigModel_;
    std::shared_ptr<RewardItemConfigModel> rewardItemConfigModel_;
    std::shared_ptr<RewardStateModel> rewardStateModel_;
    std::shared_ptr<RestrictionVerifier> restrictionVerifier_;
    std::shared_ptr<CollectGameElementsSignal> collectGameElementsSignal_;
    std::shared_ptr<kernel::IGameClock> clock_;
    // The main context's database, kept for the whole run; injected.
    data::IGameDB* gameDB_ = nullptr;

    RandomSource random_;
    bool socialFactor_ = false;
    std::map<std::string, bool> rvFactor_;
};

}  // namespace economy
