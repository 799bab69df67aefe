// The rules engine's small facts: counters, flag bits, values and distinct ids, what each saves,
// and what survives a restart.
#include <gtest/gtest.h>

#include "game/RulesFixture.h"
#include "game/core/rules/GLDStatisticsUnit.h"
#include "meta/Json.h"

namespace game::test {
namespace {

using Count = GLDStatisticsCountType;
using Flag = GLDStatisticsFlagType;

// Each test changes a statistic and then reads the stored record without calling SaveState, which
// shows that the unit saves its own changes. Mark and SavedSinceMark enclose calls to tell whether
// they wrote, and Stop makes the next Stats() call read the record back. Counts and values are
// stored as lists of entries with a type number, while flags are bits of one number.
class GLDStatisticsUnitTest : public RulesFixture {
protected:
    GLDStatisticsUnit& Stats() { return Rules().StatisticsUnit(); }
    meta::Json StoredStatistics() const {
        meta::Json json;
        return meta::ParseJson(Saved(), json) ? json["StatisticsStateData"] : meta::Json();
    }
};

TEST_F(GLDStatisticsUnitTest, ACleanedCountKeepsItsEntryAtZero) {
    EXPECT_EQ(Stats().GetCount(Count::UseRV), 0);
    Stats().IncreaseCount(Count::UseRV);
    Stats().IncreaseCount(Count::UseRV);
    Stats().IncreaseCount(Count::CompleteShow);
    EXPECT_EQ(Stats().GetCount(Count::UseRV), 2);
    Stats().CleanCount(Count::UseRV);
    Stats().CleanCount(Count::DifferentMovesInCurrShow);  // no entry: none is made
    // Entries stand in the order of their first increase: UseRV (2) stays with 0 after cleaning,
    // and CompleteShow (10) follows with 1.
    EXPECT_EQ(StoredStatistics()["CountDatas"],
              meta::Json::parse(R"([{"ValueType":2,"Value":0},{"ValueType":10,"Value":1}])"));
}

TEST_F(GLDStatisticsUnitTest, FlagsSaveOnlyWhenABitChanges) {
    // Makes the unit before Mark, so that its first save is not counted.
    Stats();
    Mark();
    Stats().CompleteFlag(Flag::Intro);
    EXPECT_TRUE(SavedSinceMark());
    Mark();
    Stats().CompleteFlag(Flag::Intro);
    Stats().CleanFlag(Flag::Dressup);
    EXPECT_FALSE(SavedSinceMark());

    const auto both = static_cast<Flag>(Bits(Flag::Intro) | Bits(Flag::Dressup));
    // With only Intro set, the pair is touched but not completed, since completion needs all the
    // bits asked for. None asks for no bits and therefore counts as completed.
    EXPECT_FALSE(Stats().IsFlagCompleted(both));
    EXPECT_TRUE(Stats().IsFlagTouched(both));
    EXPECT_EQ(Stats().GetFlagState(both), Bits(Flag::Intro));
    EXPECT_TRUE(Stats().IsFlagCompleted(Flag::None));
    // Dressup was never set, but clearing Intro changes a bit, so this call saves.
    Stats().CleanFlag(both);
    EXPECT_EQ(Stats().FlagTypes(), 0);
    EXPECT_TRUE(SavedSinceMark());
}

TEST_F(GLDStatisticsUnitTest, AValueIsAppendedOnceAndSurvivesARestart) {
    Stats().SetValue(GLDStatisticsValueType::ContestLastStars, 3);
    EXPECT_EQ(StoredStatistics()["ValueDatas"],
              meta::Json::parse(R"([{"ValueType":1,"Value":3}])"));
    Stop();
    EXPECT_EQ(Stats().GetValue(GLDStatisticsValueType::ContestLastStars), 3);
    Mark();
    Stats().SetValue(GLDStatisticsValueType::ContestLastStars, 3);
    EXPECT_FALSE(SavedSinceMark());
}

TEST_F(GLDStatisticsUnitTest, DistinctIdsKeepTheirFirstSeenOrder) {
    using Diff = GLDStatisticsDifferenceCountType;
    for (const char* id : {"a", "a", "b"}) Stats().IncreaseDifferenceCount(Diff::UseDress, id);
    EXPECT_EQ(Stats().GetDifferenceCount(Diff::UseDress), 2);
    EXPECT_EQ(StoredStatistics()["DifferenceCountDatas"][0]["DifferenceIds"],
              meta::Json::parse(R"(["a","b"])"));
    Stop();
    // "b" is known only from the stored list; if the ids were not read back, it would be counted
    // again and give 3.
    Stats().IncreaseDifferenceCount(Diff::UseDress, "b");
    EXPECT_EQ(Stats().GetDifferenceCount(Diff::UseDress), 2) << "the ids read back count too";
    Stats().CleanDifferenceCount(Diff::UseDress);
    EXPECT_EQ(Stats().GetDifferenceCount(Diff::UseDress), 0);
    // Cleaning empties the entry but keeps it in the list.
    EXPECT_EQ(StoredStatistics()["DifferenceCountDatas"].size(), 1u);
}

}  // namespace
}  // namespace game::test
