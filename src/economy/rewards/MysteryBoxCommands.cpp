/*
 * Opens a mystery box for a random prize and lets that prize be granted a second time. The two
 * commands meet in the shared announcements record: opening a box stores the prize there, and
 * doubling up must match and clear it. A wrong item type, a missing or different schedule, or a
 * box not held ends the opening with an error and no announcement.
 */
#include "economy/rewards/MysteryBoxCommands.h"

#include "data/models/SaveBatch.h"

namespace economy {

void CollectMysteryBoxCommand::Execute() {
    Log("Execute");
    const std::string& scheduleId = mysteryBoxItem.itemTypeKey;
    if (mysteryBoxItem.itemType != ItemType::Reward) {
        Log("CollectMysteryBox - input item is not of reward type : " + mysteryBoxItem.id,
            eng::LogKind::Error);
        return;
    }
    const auto schedule = rewardConfigModel_->GetById(scheduleId);
    if (!schedule) {
        Log("Cannot find reward with id : " + scheduleId, eng::LogKind::Error);
        return;
    }
    if (schedule->rewardType != RewardType::MysteryBox) {
        Log("Attempted to collect mystery box using a reward of a different type. Reward Id: " +
                scheduleId,
            eng::LogKind::Error);
        return;
    }
    if (inventoryStateModel_->GetQuantity(mysteryBoxItem.id) < 1) {
        Log("CollectMysteryBox - no " + mysteryBoxItem.id + " is held", eng::LogKind::Error);
        return;
    }
    if (!rewardService_->EligbleForReward(scheduleId)) {
        Log("CollectMysteryBox - " + scheduleId + " cannot be claimed now; the box stays",
            eng::LogKind::Warning);
        // The empty prize replaces the last one announced, so an earlier prize can no longer be
        // doubled after this.
        Announce({});
        return;
    }
    std::vector<std::string> subset;
    for (const auto& prize : rewardItemConfigModel_->GetRewards(scheduleId)) {
        subset.push_back(prize.id);
    }
    // The batch opens before the grant, so that the prize and the removal of the box are saved
    // together.
    data::SaveBatch batch(*gameDB_);
    RewardData result = rewardService_->CollectRandomReward(scheduleId, subset, false);
    // The box is taken only if a prize was granted; when either step fails the batch is cancelled.
    if (!result.rewardItemId || !inventoryStateModel_->DecreaseQuantity(mysteryBoxItem.id, 1)) {
        batch.Cancel();
    }
    if (!batch.Close()) {
        Announce({});
        return;
    }
    // Announced only after the batch has closed successfully, so listeners do not hear of a prize
    // that was not saved.
    Announce({std::move(result.rewards), std::move(result.rewardItemId)});
}

void CollectMysteryBoxCommand::Announce(const MysteryBoxData& prize) {
    // Stored before the signal goes out, so a listener that reacts with a double-up already finds
    // the prize.
    announcements_->Announce(prize);
    mysteryBoxOpenedSignal_->Dispatch(prize);
}

void DoubleUpMysteryBoxCommand::Execute() {
    Log("Doubling up mystery box prizes");
    // Taking the record before granting makes a repeat of the same command fail here.
    if (!announcements_->TakeForDoubleUp(mbData)) {
        Log("DoubleUpMysteryBox - not the last prize announced, or doubled already",
            eng::LogKind::Warning);
        return;
    }
    collectGameElementsSignal_->Dispatch(mbData.rewards);
}

}  // namespace economy
