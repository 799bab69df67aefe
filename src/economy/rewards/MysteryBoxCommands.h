#pragma once
// Opening a mystery box: an inventory item of type Reward whose itemTypeKey names a MysteryBox
// schedule. The box is opened only when the player holds one and its schedule may be claimed
// now: then one weighted prize is granted and the box taken, in one save batch, and the prize is
// announced. A box that cannot be opened now stays and an empty prize is announced. A double-up
// grants the last announced prize once more, once.
#include <memory>

#include "data/db/IGameDB.h"
#include "economy/EconomySignals.h"
#include "economy/rewards/RewardService.h"
#include "kernel/commands/GameCommand.h"

namespace economy {

class CollectMysteryBoxCommand : public kernel::GameCommand {
public:
    CollectMysteryBoxCommand() : GameCommand("CollectMysteryBoxCommand") {}

    ItemConfigData mysteryBoxItem;

    template <class I>
    void Inject(I& in) {
        GameCommand::Inject(in);
        in(mysteryBoxItem);
        in(rewardService_);
        in(rewardConfigModel_);
        in(rewardItemConfigModel_);
        in(inventoryStateModel_);
        in(mysteryBoxOpenedSignal_);
        in(announcements_);
        in(gameDB_);
    }

    void Execute() override;

private:
    void Announce(const MysteryBoxData& prize);

    std::shared_ptr<RewardService> rewardService_;
    std::shared_ptr<RewardConfigModel> rewardConfigModel_;
    std::shared_ptr<RewardItemConfigModel> rewardItemConfigModel_;
    std::shared_ptr<InventoryStateModel> inventoryStateModel_;
    std::shared_ptr<MysteryBoxOpenedSignal> mysteryBoxOpenedSignal_;
    std::shared_ptr<MysteryBoxAnnouncements> announcements_;
    // The main context's database, kept for the whole run; injected.
    data::IGameDB* gameDB_ = nullptr;
};

class DoubleUpMysteryBoxCommand : public kernel::GameCommand {
public:
    DoubleUpMysteryBoxCommand() : GameCommand("DoubleUpMysteryBoxCommand") {}

    MysteryBoxData mbData;

    template <class I>
    void Inject(I& in) {
        GameCommand::Inject(in);
        in(mbData);
        in(collectGameElementsSignal_);
        in(announcements_);
    }

    void Execute() override;

private:
    std::shared_ptr<CollectGameElementsSignal> collectGameElementsSignal_;
    std::shared_ptr<MysteryBoxAnnouncements> announcements_;
};

}  // namespace economy
