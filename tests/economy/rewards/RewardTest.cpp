// Reward schedules on a fixed clock: the order of prizes, delays in their own units, the restart
// of Consecutive schedules, a clock moved back, factors and weighted picks, a claim saved whole,
// and rows the schedules cannot run on.
#include <gtest/gtest.h>

#include "economy/rewards/RewardFixture.h"
#include "engine/Random.h"

namespace economytest {
namespace {

TEST_F(Rewards, TheShippedGiftsComeInOrderOncePerDay) {
    // The ribbon gift grants this item, and a claim fails as a whole when the catalogue lacks what
    // it grants.
    AddConfig("item_config", "ribbon_pink", R"({"id":"ribbon_pink"})");
    struct Step {
        const char* what;
        // Counted from the step before, not from the start: 23 h and then 1 h make the full day
        // that opens the second gift.
        std::chrono::hours advance;
        const char* prize;
    } steps[] = {
        {"no claim yet", 0h, "gift_coins"}, {"at once again", 0h, "-"},
        {"23 hours on", 23h, "-"},          {"a day on", 1h, "gift_ribbon"},
        {"another day", 24h, "gift_gems"},  {"and wrapped", 24h, "gift_coins"},
    };
    for (const Step& s : steps) {
        clock->now += s.advance;
        EXPECT_EQ(Claim("gifts"), s.prize) << s.what;
    }
    EXPECT_EQ(console.Count("leaving out row"), 0);
    // The fourth claim began a new round, which drops the three gifts of the finished one from the
    // history.
    EXPECT_EQ(State().GetRewardHistory("gifts").size(), 1u);
    // The steps add up to 0 + 0 + 23 + 1 + 24 + 24 = 72 h after 10 March. The two refused attempts
    // left no stamp that would push later gifts back.
    EXPECT_EQ(State().GetLastRewardedDate("gifts"), "2024-03-13T10:00:00Z");
    EXPECT_EQ(Currencies(), "soft=20 hard=2");
    EXPECT_EQ(Items(), "ribbon_pink:1");
    // The row text ends with its sync flag, where 1 marks the row as still to be uploaded.
    EXPECT_EQ(StateRow("rewardState").back(), '1');
}

TEST_F(Rewards, NonConsecutiveGoesRoundAndKeepsOneRound) {
    Schedule(R"("rewardType":2,"delayType":3)");
    std::vector<std::string> got;
    for (int i = 0; i < 4; ++i) got.push_back(Claim());
    EXPECT_EQ(got, (std::vector<std::string>{"p0", "p1", "p2", "p0"}));
    // Wrapping to p0 clears the indexes 0, 1 and 2 of the finished round before the new 0 is
    // noted.
    EXPECT_EQ(State().GetRewardIndexHistory("s"), std::vector<int32_t>{0});
    // Four claims grant 1 + 2 + 3 + 1 = 7 soft. The clock never moves here, so this delay type
    // lets claims follow at once.
    EXPECT_EQ(Currencies(), "soft=7 hard=0");
}

// A delay has passed as soon as the wait equals it: 5 minutes fail at 299 s and pass at 300 s. In
// the last case 60 s would satisfy the first entry of 1 minute, so the refusal shows that the
// prize after p0 waits for the second entry, 9 minutes. A list of one entry also serves that later
// prize.
TEST_F(Rewards, DelaysAreReadInTheirOwnUnits) {
    struct Case {
        const char* what;
        const char* fields;
        std::chrono::seconds wait;
        bool passed;
    } cases[] = {
        {"minutes, early", R"("rewardType":2,"delayType":2,"delays":[5])", 299s, false},
        {"minutes, at the delay", R"("rewardType":2,"delayType":2,"delays":[5])", 300s, true},
        {"hours, early", R"("rewardType":2,"delayType":0,"delays":[2])", 7199s, false},
        {"hours, at the delay", R"("rewardType":2,"delayType":0,"delays":[2])", 7200s, true},
        {"days", R"("rewardType":2,"delayType":1,"delays":[1])", 86400s, true},
        {"delays by index", R"("rewardType":2,"delayType":2,"delays":[1,9])", 60s, false},
    };
    for (const Case& c : cases) {
        Schedule(c.fields);
        // The claim of the previous case is still stored under "s"; without the reset this case
        // would go on to p1 or be refused by the delay.
        State().ResetRewards("s");
        ASSERT_EQ(Claim(), "p0") << c.what;
        clock->now += c.wait;
        EXPECT_EQ(Service().VerifyDelayPassed("s"), c.passed) << c.what;
    }
}

TEST_F(Rewards, AConsecutiveScheduleRestartsAfterAGapLongerThanItsDelay) {
    Schedule(R"("rewardType":1,"delayType":1,"delays":[1])");
    EXPECT_EQ(Claim(), "p0");
    clock->now += 24h;  // day starts 24 h apart: goes on
    EXPECT_FALSE(Service().TimeForConsecutiveRewardPassed("s"));
    EXPECT_EQ(Claim(), "p1");
    clock->now += 48h;  // 48 h apart: starts again
    EXPECT_TRUE(Service().TimeForConsecutiveRewardPassed("s"));
    EXPECT_EQ(Claim(), "p0");
    // The restart threw away p0 and p1 of the broken run, so only the new p0 is left.
    EXPECT_EQ(State().GetRewardHistory("s").size(), 1u);

    // Hours are hours here too: a gap of 3 h on a delay of 2 h restarts.
    Schedule(R"("rewardType":1,"delayType":0,"delays":[2])");
    // The new rows keep the id "s", so the claims made under the daily delay have to be cleared
    // first.
    State().ResetRewards("s");
    EXPECT_EQ(Claim(), "p0");
    // A gap equal to the delay is enough to claim and not yet long enough to restart.
    clock->now += 2h;
    EXPECT_EQ(Claim(), "p1");
    clock->now += 3h;
    EXPECT_EQ(Claim(), "p0");
}

TEST_F(Rewards, AClockMovedBackNeitherOpensNorStampsASchedule) {
    Schedule(R"("rewardType":2,"delayType":3)");
    EXPECT_EQ(Claim(), "p0");
    // The whole row is kept for comparison, so a changed date, history or sync flag would show.
    const std::string row = StateRow("rewardState");
    clock->now -= 1h;
    EXPECT_FALSE(Service().EligbleForReward("s"));
    EXPECT_EQ(Claim(), "-");
    EXPECT_TRUE(Service().CollectImmediateRandomReward("s").empty());
    // The state model is asked directly here: it refuses an earlier date by itself, without
    // relying on the service's own check.
    EXPECT_FALSE(State().ClaimReward("s", "p1"));
    EXPECT_EQ(StateRow("rewardState"), row);
    EXPECT_EQ(Currencies(), "soft=1 hard=0");
    // One hour back and two forward put the clock 1 h after the first claim. The prize is p1, so
    // the refused attempts did not move the order on.
    clock->now += 2h;
    EXPECT_EQ(Claim(), "p1");
}

// A half goes to the even neighbour: 5 * 1.5 = 7.5 gives 8, while 3 * 1.5 = 4.5 gives 4. With both
// factors active and no stacking, the rv factor alone counts, so 3 becomes 4 and not 9. With
// stacking, rounding happens after the first factor: 4.5 becomes 4, and 4 * 3 = 12, where a single
// rounding of 13.5 would give 14.
TEST_F(Rewards, FactorsRoundHalvesToEvenAndStackOnlyWhenAllowed) {
    struct Case {
        const char* what;
        bool doubleFactor;
        bool rv;
        bool social;
        int32_t amount;
        int32_t granted;
    } cases[] = {
        // The social flag lasts the run: the cases without it come first.
        {"none", false, false, false, 3, 3},
        {"rv 1.5 of 5", false, true, false, 5, 8},
        {"rv 1.5 of 3", false, true, false, 3, 4},
        {"social 3 of 3", false, false, true, 3, 9},
        {"both, not stacking", false, true, true, 3, 4},
        {"both, stacking", true, true, true, 3, 12},
    };
    for (const Case& c : cases) {
        // The rows are written here and not through Schedule, whose prizes carry neither of the
        // two allow flags.
        Sql("DELETE FROM reward_config; DELETE FROM reward_item_config;");
        AddConfig(
            "reward_config", "s",
            std::string(
                R"({"id":"s","rewardType":2,"delayType":3,"rvFactor":1.5,"socialFactor":3,"doubleFactor":)") +
                (c.doubleFactor ? "true" : "false") + "}");
        AddConfig(
            "reward_item_config", "p",
            R"({"id":"p","weight":1,"rewardConfigId":"s","allowRVFactor":true,"allowSocialFactor":true,"rewards":[{"type":0,"key":"soft","value":)" +
                std::to_string(c.amount) + "}]}");
        Model<economy::RewardItemConfigModel>().Load();
        Model<economy::RewardConfigModel>().Load();
        // A claim uses the rv factor up, so each case that needs it activates it again. That is
        // also why "social 3 of 3" gives 9 although the case before it had the rv factor.
        if (c.rv) Service().ActivateRVFactor("s");
        if (c.social) Service().ActivateSocialFactor("s");
        const auto granted = Service().ClaimItemConfigId("p");
        ASSERT_EQ(granted.size(), 1u) << c.what;
        EXPECT_EQ(granted.front().value, c.granted) << c.what;
    }
}

// The weights 1, 0 and 3 sum to 4, and the pick is the first prize whose running sum reaches r *
// 4. At 0.25 that is 1.0, which p0 just reaches; 0.2501 gives 1.0004 and falls to p2, since p1
// adds nothing. Because the bound is inclusive, r = 1.0 still finds p2.
TEST_F(Rewards, TheWeightedPickFollowsTheRunningSum) {
    Schedule(R"("rewardType":4,"delayType":3)");
    Sql(R"(UPDATE reward_item_config SET reward_item_config_data = json_set(reward_item_config_data, '$.weight', CASE reward_item_config_id WHEN 'p0' THEN 1 WHEN 'p1' THEN 0 ELSE 3 END))");
    Model<economy::RewardItemConfigModel>().Load();
    struct Case {
        const char* what;
        double r;
        // A repeated id counts each time: p0, p0, p2 sum to 5, and 0.4 * 5 = 2 ends on the second
        // p0. Counted once, the sum would be 4 and 1.6 would pick p2. An empty list means no
        // candidates, not all of them.
        std::vector<std::string> subset;
        const char* picked;  // "": none
    } cases[] = {
        {"the first quarter", 0.25, {"p0", "p1", "p2"}, "p0"},
        {"past it", 0.2501, {"p0", "p1", "p2"}, "p2"},
        {"the very end", 1.0, {"p0", "p1", "p2"}, "p2"},
        {"named twice", 0.4, {"p0", "p0", "p2"}, "p0"},
        {"only weightless", 0.0, {"p1"}, ""},
        {"none named", 0.5, {}, ""},
    };
    for (const Case& c : cases) {
        Service().SetRandomSource([r = c.r] { return r; });
        const auto result = Service().CollectRandomReward("s", c.subset, true);
        EXPECT_EQ(result.rewardItemId.value_or(""), c.picked) << c.what;
        // A result names a prize exactly when it carries rewards, so a failed pick never grants
        // anything.
        EXPECT_EQ(result.rewards.empty(), std::string(c.picked).empty()) << c.what;
    }
}

TEST_F(Rewards, AServiceMadeAfterTheSameEngineSeedPicksTheSamePrizes) {
    Schedule(R"("rewardType":4,"delayType":3)", 6);
    const std::vector<std::string> all{"p0", "p1", "p2", "p3", "p4", "p5"};
    const auto picks = [&](unsigned engineSeed) {
        eng::Random::Seed(engineSeed);
        // The service has to be made after the seeding, because it takes its own seed from the
        // engine's generator when constructed. The service already bound would not start over.
        economy::RewardService service;
        Injection().Inject(service);
        std::string picked;
        for (int i = 0; i < 20; ++i)
            picked += service.CollectRandomReward("s", all, true).rewardItemId.value_or("-") + " ";
        return picked;
    };
    const std::string first = picks(7);
    EXPECT_EQ(picks(7), first);
    // Twenty draws among six equal prizes leave practically no room for two seeds to agree by
    // chance.
    EXPECT_NE(picks(8), first);
}

TEST_F(Rewards, AClaimWhoseGrantFailsIsNotRecorded) {
    // The prize grants soft and an item the catalogue lacks: neither is kept, nor the claim.
    Schedule(R"("rewardType":2,"delayType":3)", 1);
    // The [#] position appends to the array, so the valid soft comes first and the unknown item
    // second: the failure has to undo a grant that was fine by itself.
    Sql(R"(UPDATE reward_item_config SET reward_item_config_data = json_insert(reward_item_config_data, '$.rewards[#]', json('{"type":1,"key":"ghost","value":1}')))");
    Model<economy::RewardItemConfigModel>().Load();
    EXPECT_TRUE(Service().CollectReward("s").empty());
    EXPECT_TRUE(State().GetRewardHistory("s").empty());
    EXPECT_EQ(Currencies(), "soft=0 hard=0");
}

TEST_F(Rewards, AWatchedVideosFactorOutlivesAClaimThatIsNotWritten) {
    Schedule(R"("rewardType":2,"delayType":3,"rvFactor":2)", 1);
    // The text goes through json('true') because SQLite has no boolean type, and a bare true would
    // be stored as the number 1.
    Sql(R"(UPDATE reward_item_config SET reward_item_config_data = json_set(reward_item_config_data, '$.allowRVFactor', json('true')))");
    Model<economy::RewardItemConfigModel>().Load();
    Service().ActivateRVFactor("s");
    // Only the claim's row is refused, not the balance, so the unchanged soft below shows that the
    // grant is dropped with the claim.
    RefuseWrites("rewardState");
    EXPECT_TRUE(Service().CollectReward("s").empty());
    EXPECT_EQ(Currencies(), "soft=0 hard=0");
    AllowWrites();
    const auto granted = Service().CollectReward("s");
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted.front().value, 2);  // the factor applied
    // Used up by the written claim.
    EXPECT_EQ(Service().ClaimItemConfigId("p0").front().value, 1);
}

TEST_F(Rewards, RowsTheSchedulesCannotRunOnAreLeftOut) {
    struct Case {
        const char* what;
        const char* schedule;  // fields of "s"
        const char* prize;     // fields of its one prize "p"
    } cases[] = {
        {"an unknown type", R"("rewardType":9)", R"("weight":1)"},
        {"an unknown delay unit", R"("rewardType":2,"delayType":-1)", R"("weight":1)"},
        {"a negative delay", R"("rewardType":2,"delays":[1,-1])", R"("weight":1)"},
        {"Consecutive without delays", R"("rewardType":1)", R"("weight":1)"},
        {"a negative factor", R"("rewardType":2,"rvFactor":-2)", R"("weight":1)"},
        {"no prizes", R"("rewardType":2)", R"("weight":1,"rewardConfigId":"other")"},
        {"a negative weight", R"("rewardType":2)", R"("weight":-1)"},
        {"a negative range", R"("rewardType":2)", R"("weight":1,"rangeMultiplayer":-3)"},
        {"a negative amount", R"("rewardType":2)",
         R"("weight":1,"rewards":[{"type":0,"key":"soft","value":-5}])"},
    };
    for (const Case& c : cases) {
        Sql("DELETE FROM reward_config; DELETE FROM reward_item_config;");
        AddConfig("reward_config", "s", std::string(R"({"id":"s",)") + c.schedule + "}");
        // The case's fields come last. The "no prizes" case names rewardConfigId a second time and
        // relies on the later value counting, which leaves "s" without a prize.
        AddConfig("reward_item_config", "p",
                  std::string(R"({"id":"p","rewardConfigId":"s",)") + c.prize + "}");
        // The console is not cleared between cases, so the count is compared with the one before.
        const int before = console.Count("leaving out row");
        Model<economy::RewardItemConfigModel>().Load();
        Model<economy::RewardConfigModel>().Load();
        // More than one line may appear: a bad prize is left out, and then the schedule that has
        // lost its only prize is too.
        EXPECT_GT(console.Count("leaving out row"), before) << c.what;
        EXPECT_FALSE(Model<economy::RewardConfigModel>().GetById("s")) << c.what;
        EXPECT_TRUE(Service().CollectReward("s").empty()) << c.what;
    }
}

TEST_F(MysteryBoxes, ABoxOpensOnlyWhenHeldAndItsScheduleIsEligible) {
    Open();
    EXPECT_EQ(events, std::vector<std::string>{"opened p1"});
    EXPECT_EQ(Items(), "box:0");
    EXPECT_EQ(Currencies(), "soft=2");
    EXPECT_EQ(State().GetRewardHistory("s").size(), 1u);

    // None held now, then held but the delay has not passed: the box stays, nothing is granted.
    Open();
    EXPECT_EQ(console.Count("no box is held"), 1);
    // This changes the stored rows only, so the inventory model is loaded again below. The balance
    // of 2 is what the currency model already holds.
    Hold("soft=2", "box:1");
    Injection().GetInstance<economy::InventoryStateModel>()->Load();
    events.clear();
    // Four minutes fall short of the delay of 5. A held box that may not open yet is still
    // announced, but without a prize.
    clock->now += std::chrono::minutes(4);
    Open();
    EXPECT_EQ(events, std::vector<std::string>{"opened nothing"});
    EXPECT_EQ(Items(), "box:1");
    // The refused attempt did not restart the delay: 4 + 1 minutes count from the first opening.
    clock->now += std::chrono::minutes(1);
    Open();
    EXPECT_EQ(Items(), "box:0");
    EXPECT_EQ(Currencies(), "soft=4");
}

TEST_F(MysteryBoxes, BoxesThatNameNoMysteryBoxScheduleAreRefused) {
    Schedule(R"("rewardType":4,"delayType":3)");
    // This schedule is valid in itself, with a delay and a prize, so that it loads and the box is
    // refused for the schedule's type and not because it is missing.
    AddConfig("reward_config", "c", R"({"id":"c","rewardType":1,"delays":[1]})");
    AddConfig("reward_item_config", "c0", R"({"id":"c0","weight":1,"rewardConfigId":"c"})");
    Model<economy::RewardItemConfigModel>().Load();
    Model<economy::RewardConfigModel>().Load();
    struct Case {
        const char* what;
        economy::ItemType type;
        const char* schedule;
        const char* error;
    } cases[] = {
        {"a plain item", economy::ItemType::Item, "s", "input item is not of reward type : box"},
        {"no such schedule", economy::ItemType::Reward, "ghost",
         "Cannot find reward with id : ghost"},
        {"a Consecutive schedule", economy::ItemType::Reward, "c",
         "using a reward of a different type. Reward Id: c"},
    };
    for (const Case& c : cases) {
        Open(c.type, c.schedule);
        EXPECT_EQ(console.Count(c.error), 1) << c.what;
        EXPECT_EQ(Items(), "box:1") << c.what;
        // A refused box is not announced at all, unlike a held box whose delay has not passed,
        // which reports that nothing came out.
        EXPECT_TRUE(events.empty()) << c.what;
    }
}

TEST_F(MysteryBoxes, ADoubleUpGrantsTheLastPrizeOnceMore) {
    Open();
    // A copy is taken because the listener overwrites the member at the next announcement.
    const economy::MysteryBoxData prize = last;
    // The prize id is right but the amount is not, so matching the id alone is not enough to be
    // granted 500 soft.
    DoubleUp(economy::MysteryBoxData(
        {economy::GameElementData::CreateCurrency(economy::CurrenciesType::soft, 500)},
        prize.rewardItemId));
    EXPECT_EQ(Currencies(), "soft=2");
    DoubleUp(prize);
    EXPECT_EQ(Currencies(), "soft=4");
    DoubleUp(prize);
    EXPECT_EQ(Currencies(), "soft=4");
    // The altered prize and the second doubling are both refused with this line.
    EXPECT_EQ(console.Count("not the last prize announced, or doubled already"), 2);
    // Doubling grants without recording a claim, so the schedule's order and delay are not
    // affected.
    EXPECT_EQ(State().GetRewardHistory("s").size(), 1u);
}

}  // namespace
}  // namespace economytest
