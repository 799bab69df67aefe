#pragma once
// The player's reward claims (state "rewardState"), the only writer of that state, and the
// schedule arithmetic over them: which prize comes next and how far an Advent schedule skips.
// "Now" comes only from the game clock.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/models/StateModel.h"
#include "economy/rewards/RewardConfigModel.h"
#include "economy/rewards/RewardStateData.h"
#include "kernel/interfaces/IGameClock.h"

namespace economy {

class RewardStateModel : public data::StateModel<RewardStateData> {
public:
    static constexpr const char* kNoClaimDate = "2015-01-01T00:00:00Z";

    RewardStateModel() : StateModel("RewardStateModel") {}

    template <class I>
    void Inject(I& in) {
        StateModel::Inject(in);
        in(rewardConfigModel_);
        in(rewardItemConfigModel_);
        in(clock_);
    }

    RewardStateData GetData() const { return _data; }
    // The schedule's claims that name one of its prizes, in claiming order.
    std::vector<RewardItemData> GetRewardHistory(const std::string& rewardConfigId) const;
    std::vector<RewardItemConfigData> GetRewardItemHistory(const std::string& rewardConfigId) const;
    std::optional<RewardItemConfigData> GetLastReward(const std::string& rewardConfigId) const;
    std::vector<int32_t> GetRewardIndexHistory(const std::string& rewardConfigId) const;
    int32_t GetLastRewardIndex(const std::string& rewardConfigId) const;
    // The last claim's date text, or kNoClaimDate.
    std::string GetLastRewardedDate(const std::string& rewardConfigId) const;
    // The last claim's time; the time of kNoClaimDate when there is none or it does not read.
    kernel::LocalDateTime GetLastRewardedTime(const std::string& rewardConfigId) const;

    // How many prizes the schedule advances: 1, or for Advent the delays passed (at least 1; 0,
    // with an error, when it has not exactly one delay).
    int32_t RewardSkip(const std::string& rewardConfigId) const;
    // The prize to hand out next; none for a schedule without prizes.
    std::optional<RewardItemConfigData> NextReward(const std::string& rewardConfigId) const;

    // Records a claim stamped with the clock's now and saves. A prize already in the schedule's
    // history starts a fresh history. Refused (false, nothing recorded) when the clock stands
    // before the schedule's last claim.
    bool ClaimReward(const std::string& rewardConfigId, const std::string& rewardItemConfigId);
    // Forgets the schedule's claims; written with the next save.
    void ResetRewards(const std::string& rewardConfigId);

private:
    std::shared_ptr<RewardConfigModel> rewardConfigModel_;
    std::shared_ptr<RewardItemConfigModel> rewardItemConfigModel_;
    std::shared_ptr<kernel::IGameClock> clock_;
};

}  // namespace economy
