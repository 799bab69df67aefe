/*
 * Sets up reward tests over the economy fixture: the reward bindings are made, game time comes
 * from a clock that tests move by hand, and small schedules are written as JSON rows and loaded
 * into the models. Claims then go through the service, while the claim state tells which prize was
 * given. The box fixture adds a held box and a schedule with a delay, opens boxes by dispatching
 * signals and records what is announced in reply.
 */
#pragma once
// Reward schedules on a fixed clock over the economy fixture, and mystery boxes on them.
#include <chrono>
#include <memory>
#include <string>

#include "economy/EconomyFixture.h"
#include "economy/EconomySignals.h"
#include "economy/FixedClock.h"
#include "economy/bindings/EconomyBindings.h"
#include "economy/records/MysteryBoxData.h"
#include "economy/rewards/RewardService.h"

namespace economytest {

using kernel::LocalDateTime;
using namespace std::chrono_literals;

class Rewards : public EconomyFixture {
protected:
    Rewards() {
        economy::BindRewards(Injection());
        Injection().Bind<kernel::IGameClock>().ToValue(clock).CrossContext();
        clock->now = *clock->ParseTime("2024-03-10T10:00:00Z");
    }
    void SetUp() override { Hold("soft=0 hard=0"); }
    // A schedule "s" of prizes p0.. (index = position), each granting (position + 1) soft.
    void Schedule(const std::string& fields, int prizes = 3) {
        // Both tables are emptied, so a second call replaces the first schedule. Stored claims
        // stay, and a test that reuses "s" from scratch has to reset them.
        Sql("DELETE FROM reward_config; DELETE FROM reward_item_config;");
        AddConfig("reward_config", "s", R"({"id":"s",)" + fields + "}");
        for (int i = 0; i < prizes; ++i) {
            const std::string id = "p" + std::to_string(i);
            AddConfig("reward_item_config", id,
                      R"({"id":")" + id + R"(","weight":1,"rewardConfigId":"s","index":)" +
                          std::to_string(i) + R"(,"rewards":[{"type":0,"key":"soft","value":)" +
                          std::to_string(i + 1) + "}]}");
        }
        // Prizes are loaded ahead of the schedules, because a schedule with no prize is left out.
        Model<economy::RewardItemConfigModel>().Load();
        Model<economy::RewardConfigModel>().Load();
    }
    economy::RewardService& Service() { return Model<economy::RewardService>(); }
    economy::RewardStateModel& State() { return Model<economy::RewardStateModel>(); }
    // The claimed prize's id, or "-" when nothing was granted.
    std::string Claim(const std::string& schedule = "s") {
        const auto amounts = Service().CollectReward(schedule);
        if (amounts.empty()) return "-";
        return State().GetRewardHistory(schedule).back().rewardItemConfigId;
    }

    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
};

class MysteryBoxes : public Rewards {
protected:
    MysteryBoxes() { economy::BindMysteryBoxes(*context); }
    void SetUp() override {
        // Only soft is held here, so a balance reads "soft=2" with no hard entry.
        Hold("soft=0", "box:1");
        Schedule(R"("rewardType":4,"delayType":2,"delays":[5])");
        Injection().GetInstance<economy::MysteryBoxOpenedSignal>()->AddListener(
            [this](const economy::MysteryBoxData& prize) {
                events.push_back("opened " + prize.rewardItemId.value_or("nothing"));
                last = prize;
            },
            this);
        // The three weights of 1 sum to 3, and 0.5 of that is 1.5: past p0, which ends at 1, and
        // within p1, which ends at 2 and grants two soft.
        Service().SetRandomSource([] { return 0.5; });  // the middle prize
    }
    void Open(economy::ItemType type = economy::ItemType::Reward, const char* schedule = "s") {
        economy::ItemConfigData box;
        box.id = "box";
        box.itemType = type;
        box.itemTypeKey = schedule;
        Injection().GetInstance<economy::OpenMysteryBoxSignal>()->Dispatch(box);
    }
    void DoubleUp(const economy::MysteryBoxData& prize) {
        Injection().GetInstance<economy::DoubleUpMysteryBoxSignal>()->Dispatch(prize);
    }
    economy::MysteryBoxData last;
};

}  // namespace economytest
