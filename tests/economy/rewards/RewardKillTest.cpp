// A phone killed in the middle of a claim or a box opening: the prize and its record (and the
// box) are saved together or not at all, so no prize is lost nor granted twice.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "economy/KillDuring.h"
#include "economy/models/CurrencyStateModel.h"
#include "economy/models/InventoryStateModel.h"
#include "economy/rewards/RewardFixture.h"

namespace economytest {
namespace {

class RewardKill : public Rewards {
protected:
    // Reloads first, so the result is the stored balance and not what this process last held in
    // memory.
    long Soft() {
        EXPECT_TRUE(Currency().Load());
        return Currency().GetCurrencyAmount("soft");
    }
    std::mt19937 random{20240610};
};

TEST_F(RewardKill, AKilledDailyClaimGrantsOncePerStoredClaim) {
    Schedule(R"("rewardType":2,"delayType":1,"delays":[1])", 1);  // one soft a day
    const LocalDateTime first = clock->now;
    const auto reload = [this] { return Currency().Load() && State().Load(); };
    // The next day is worked out from the stored claim, so after a kill the claims go on where the
    // database left off; with no claim yet it is the first day.
    const auto claimNextDay = [this, first] {
        // A schedule never claimed reads an old date.
        const auto last = clock->ParseTime(State().GetLastRewardedDate("s"));
        clock->now = last && *last >= first ? *last + 24h : first;
        return !Service().CollectReward("s").empty();
    };
    long acknowledged = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const long acks = KillDuring(random, *db, reload, claimNextDay);
        ASSERT_GE(acks, 1);
        acknowledged += acks;
        ASSERT_TRUE(State().Load());
        const std::string last = State().GetLastRewardedDate("s");
        ASSERT_FALSE(last.empty());
        // Claims are a day apart from the first, so a last claim 3 days on means 4 claims and, at
        // one soft each, a balance of 4.
        const long days =
            std::chrono::floor<std::chrono::days>(*clock->ParseTime(last) - first).count();
        EXPECT_EQ(Soft(), days + 1);
        EXPECT_GE(days + 1, acknowledged);
        // Each kill can leave at most one claim saved but not acknowledged, so after the third
        // round up to 3 may be extra.
        EXPECT_LE(days + 1, acknowledged + round + 1);
    }
}

TEST_F(RewardKill, AKilledBoxOpeningKeepsBoxAndPrizeTogether) {
    constexpr long kBoxes = 1000000;
    Hold("soft=0", "box:" + std::to_string(kBoxes));
    Schedule(R"("rewardType":4,"delayType":3)");
    economy::BindMysteryBoxes(*context);
    Service().SetRandomSource([] { return 0.5; });  // the middle prize: two soft
    const auto reload = [this] {
        return Currency().Load() && Inventory().Load() && State().Load();
    };
    const auto open = [this] {
        const long before = Currency().GetCurrencyAmount("soft");
        economy::ItemConfigData box;
        box.id = "box";
        box.itemType = economy::ItemType::Reward;
        box.itemTypeKey = "s";
        Injection().GetInstance<economy::OpenMysteryBoxSignal>()->Dispatch(box);
        // The signal returns no result, so an opening counts as acknowledged only when the balance
        // has risen by the prize's two soft.
        return Currency().GetCurrencyAmount("soft") == before + 2;
    };
    long acknowledged = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const long acks = KillDuring(random, *db, reload, open);
        ASSERT_GE(acks, 1);
        acknowledged += acks;
        ASSERT_TRUE(Inventory().Load());
        const long held = Inventory().GetQuantity("box");
        const long opened = kBoxes - held;
        // Every opening turns one box into two soft, which keeps this sum fixed: after 10
        // openings, 20 + 2 * 999990 = 2000000. A box lost without its prize, or a prize without
        // its box, would change it.
        EXPECT_EQ(Soft() + 2 * held, 2 * kBoxes);
        EXPECT_GE(opened, acknowledged);
        EXPECT_LE(opened, acknowledged + round + 1);
    }
}

}  // namespace
}  // namespace economytest
