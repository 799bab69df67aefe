// Progress and ranks: the rank for an xp value, raises that pass several ranks, refused reports,
// progress restrictions, progress grants and the sync notice.
#include <gtest/gtest.h>

#include "economy/EconomyFixture.h"
#include "economy/restrictions/RestrictionVerifier.h"

namespace economytest {
namespace {

using economy::GameElementData;
using economy::GameElementType;

// HoldProgress writes the stored record, Progress() answers from the model that loads it, and the
// signals that follow end up as short lines in events. Row() returns the stored text with a mark
// after the bar, where 1 means that the model has saved, so a test can compare what is held, what
// is stored and what was announced.
class ProgressRanks : public EconomyFixture {
protected:
    void SetUp() override { Record(); }
    economy::RankConfigModel& Ranks() { return Model<economy::RankConfigModel>(); }
    std::string Row() { return StateRow("progressState"); }
};

TEST_F(ProgressRanks, TheShippedRanksAreReachedStrictlyAboveTheirThresholds) {
    // Shipped thresholds 0, 100, 250, 500 (indexes 0 to 3).
    struct Case {
        const char* what;
        int32_t xp;
        int32_t index;  // -1: no rank
    } cases[] = {
        {"at the lowest threshold", 0, -1},
        {"just above it", 1, 0},
        {"at 100", 100, 0},
        {"above 100", 101, 1},
        {"above 250", 251, 2},
        {"above 500", 501, 3},
        {"negative", -5, -1},
    };
    // No row was left out, so the indexes expected below rest on the complete set of four ranks.
    EXPECT_EQ(Ranks().GetRanks().size(), 4u);
    EXPECT_EQ(console.Count("leaving out row"), 0);
    for (const Case& c : cases) {
        const auto rank = Ranks().GetRankForXp(c.xp);
        // The comparison with the threshold is strict: 100 still gives index 0 and 101 gives index
        // 1. At 0 not even the lowest rank is reached, and the empty answer is turned into -1
        // here.
        EXPECT_EQ(rank ? rank->index : -1, c.index) << c.what;
    }
}

TEST_F(ProgressRanks, EqualThresholdsGiveTheLastInTheTable) {
    Sql("DELETE FROM rank_config");
    AddConfig("rank_config", "b", R"({"id":"b","index":5,"xp":10})");
    AddConfig("rank_config", "a", R"({"id":"a","index":4,"xp":10})");
    AddConfig("rank_config", "z", R"({"id":"z","index":1,"xp":0})");
    // Both b and a need 10, and 11 passes both. The row added later wins, although b has the
    // higher index, so the index does not settle a tie.
    EXPECT_EQ(Ranks().GetRankForXp(11)->id, "a");
    // z was added last but comes first, so the list is sorted and not left in table order.
    EXPECT_EQ(Ranks().GetRanks().front().id, "z");
    EXPECT_FALSE(Ranks().GetRank("ghost"));
}

TEST_F(ProgressRanks, XpRaisesTheRankOnceOverSeveralRanksAndNeverLowersIt) {
    HoldProgress(R"({"xp":50,"rankIndex":0})");
    ASSERT_TRUE(Progress().IncreaseXp(250));
    // 50 + 250 = 300 passes the thresholds 100 and 250 in one step. The listener hears just the
    // final rank, 2, so code that reacts to a rank up must not expect one signal for each rank.
    EXPECT_EQ(events, std::vector<std::string>{"rank up 2"});
    EXPECT_EQ(Progress().GetRank(), 2);
    EXPECT_EQ(Row(), R"({"maxLevel":0,"xp":300,"topScore":0,"rankIndex":2,"progress":[]}|1)");

    events.clear();
    // Experience may go down, unlike a currency, which refuses a negative raise. 300 - 290 = 10
    // would mean rank 0 by the thresholds, yet the held rank stays at 2 and nothing is announced.
    ASSERT_TRUE(Progress().IncreaseXp(-290));
    EXPECT_EQ(Progress().GetXp(), 10);
    EXPECT_EQ(Progress().GetRank(), 2);
    EXPECT_TRUE(events.empty());
    // A sum past 32 bits stops at the limit.
    ASSERT_TRUE(Progress().IncreaseXp(INT32_MAX));
    EXPECT_EQ(Progress().GetXp(), INT32_MAX);
    EXPECT_EQ(events, std::vector<std::string>{"rank up 3"});
}

TEST_F(ProgressRanks, LevelsAndScoresAreKeptOnlyWhenHigher) {
    HoldProgress(R"({"maxLevel":3,"topScore":400})");
    struct Case {
        const char* what;
        bool level;  // else a score
        int32_t value;
        bool notify;
        bool answer;
        std::vector<std::string> events;
        int32_t kept;
    } cases[] = {
        {"the same level", true, 3, false, false, {}, 3},
        {"a higher level", true, 4, false, true, {"first win 4"}, 4},
        {"a lower level", true, 2, false, false, {}, 4},
        {"a lower score", false, 300, true, false, {}, 400},
        {"a higher score, quietly", false, 500, false, true, {}, 500},
        {"the same score, notified", false, 500, true, false, {}, 500},
        {"a higher score, notified", false, 501, true, true, {"top score 501"}, 501},
    };
    for (const Case& c : cases) {
        events.clear();
        const std::string before = Row();
        const bool answer =
            c.level ? Progress().ReportLevel(c.value) : Progress().ReportScore(c.value, c.notify);
        EXPECT_EQ(answer, c.answer) << c.what;
        EXPECT_EQ(events, c.events) << c.what;
        EXPECT_EQ(c.level ? Progress().GetMaxLevel() : Progress().GetTopScore(), c.kept) << c.what;
        // The record starts as a partial JSON and a save writes the complete one, so unchanged
        // text in the first case also shows that a refused report does not save.
        if (!c.answer) {
            EXPECT_EQ(Row(), before) << c.what;
        }
    }
    EXPECT_EQ(Row(), R"({"maxLevel":4,"xp":0,"topScore":501,"rankIndex":0,"progress":[]}|1)");
}

TEST_F(ProgressRanks, CountersFollowTheirKeys) {
    HoldProgress(R"({"progress":[{"type":2,"key":"stars","value":2}]})");
    // A raise adds to the held 2 and makes 5, whereas SetProgress below replaces the value.
    EXPECT_TRUE(Progress().IncreaseProgress("stars", 3));
    Progress().SetProgress("medals", 1, GameElementType::Item);
    Progress().SetProgress("stars", 7, GameElementType::Currency);  // the type stays
    EXPECT_EQ(Progress().GetProgress("stars")->type, GameElementType::State);
    EXPECT_EQ(Progress().GetProgressValue("stars"), 7);
    Progress().SetProgress(GameElementData::CreateCurrency(economy::CurrenciesType::soft, 4));
    EXPECT_EQ(Progress().GetProgressValue("soft"), 4);
    // A reset sets the given value, here 9 and not zero, and also turns the type from Item back to
    // State. This differs from SetProgress, which leaves the type of a held counter alone.
    EXPECT_TRUE(Progress().ResetProgress("medals", 9));
    EXPECT_EQ(Progress().GetProgress("medals")->type, GameElementType::State);
    EXPECT_EQ(Progress().GetProgressValue("medals"), 9);
    EXPECT_EQ(Progress().GetProgressValue("ghost"), 0);

    const std::string before = Row();
    // A reset does not create a counter: for an unknown key it answers false and leaves the record
    // as it was.
    EXPECT_FALSE(Progress().ResetProgress("ghost", 1));
    EXPECT_EQ(Row(), before);
}

TEST_F(ProgressRanks, TheVerifierTestsProgressRestrictions) {
    HoldProgress(
        R"({"maxLevel":4,"xp":100,"topScore":50,"rankIndex":1,"progress":[{"type":1,"key":"stars","value":3}]})");
    auto verifier = Injection().GetInstance<economy::RestrictionVerifier>();
    struct Case {
        const char* what;
        GameElementData restriction;
        bool met;
    } cases[] = {
        {"xp at its value", GameElementData::CreateState("xp", 100), true},
        {"xp above", GameElementData::CreateState("xp", 101), false},
        {"level", GameElementData::CreateState("maxLevel", 4), true},
        {"rank", GameElementData::CreateState("rank", 2), false},
        {"top score", GameElementData::CreateState("topScore", 50), true},
        {"a counter of another type", GameElementData::CreateState("stars", 3), true},
        {"a counter never raised, even at 0", GameElementData::CreateState("ghost", 0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(verifier->VerifyRestrictions({c.restriction}), c.met) << c.what;
    }
    // Asked directly, the progress model turns down a restriction that is not of type State, even
    // for an amount of 0.
    EXPECT_FALSE(Progress().VerifyRestriction(
        GameElementData::CreateCurrency(economy::CurrenciesType::soft, 0)));
}

TEST_F(ProgressRanks, GrantsOfStateElementsRaiseCounters) {
    HoldProgress(R"({"progress":[{"type":2,"key":"stars","value":2}]})");
    Injection().GetInstance<economy::CollectGameElementsSignal>()->Dispatch(
        {GameElementData::CreateState("stars", 3), GameElementData::CreateState("medals", 1)});
    // The grant adds 3 to the held 2, and "medals", not held before, starts from nothing.
    EXPECT_EQ(Progress().GetProgressValue("stars"), 5);
    EXPECT_EQ(Progress().GetProgressValue("medals"), 1);
    EXPECT_EQ(StateRow("progressState").back(), '1');
}

TEST_F(ProgressRanks, ASyncOfTheStateReloadsAndSaysSo) {
    HoldProgress(R"({"xp":5})");
    // This read makes the model hold 5, so the row written next changes the database behind its
    // back.
    EXPECT_EQ(Progress().GetXp(), 5);
    HoldProgress(R"({"xp":70})");
    // A sync that names another state must not cause a reload. The model still answers 5 although
    // the row already says 70.
    Dispatch<data::SyncStatesSignal>({"currencyState"});
    EXPECT_EQ(Progress().GetXp(), 5);
    EXPECT_TRUE(events.empty());
    Dispatch<data::SyncStatesSignal>({"progressState"});
    EXPECT_EQ(Progress().GetXp(), 70);
    EXPECT_EQ(events, std::vector<std::string>{"social progress"});
}

}  // namespace
}  // namespace economytest
