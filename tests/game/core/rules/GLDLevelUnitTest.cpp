// The place in the career: level-ups, season changes, the developer tool's level, the steps the
// map owes after a show, and the play record.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/test/ConsoleCapture.h"
#include "game/RulesFixture.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/rules/GLDLifeCycleUnit.h"
#include "meta/Json.h"

namespace game::test {
namespace {

using Flow = GLDLevelEndShowFlowType;

// Tests of the career's place and of the play record, mostly by storing a record, letting the next
// run load it, and comparing memory and row after a move. A move keeps the place it left as the
// last one and marks two owed steps as bits: 1 for the season step and 2 for the rate-us step, so
// 3 means both. The bits are part of the saved record, and the place the map displays depends on
// them. Place writes the row directly, so it must come before the Level() call that starts the
// run.
class GLDLevelUnitTest : public RulesFixture {
protected:
    GLDLevelUnit& Level() { return Rules().LevelUnit(); }
    // Puts the career at a place, both current and last, nothing pending.
    void Place(int level, int season) {
        // The UnitInitDic entry marks the unit as already set up; without it the run would write
        // level 1 of season 1 over this place.
        Store(R"({"RecordVersion": 1, "UnitInitDic": {"GLDLevelUnit": true}, "LevelRecordData":
            {"CurrLevel": {"Level": )" +
              std::to_string(level) + R"(, "Season": )" + std::to_string(season) +
              R"(}, "LastLevel": {"Level": )" + std::to_string(level) + R"(, "Season": )" +
              std::to_string(season) + R"(}, "MaxLevel": )" + std::to_string(level) + "}}");
    }
    meta::Json StoredLevelRecord() const {
        meta::Json json;
        // A row that cannot be read gives a null value, which equals no number, so the comparison
        // fails instead of passing by accident.
        return meta::ParseJson(Saved(), json) ? json["LevelRecordData"] : meta::Json();
    }
};

TEST_F(GLDLevelUnitTest, AFreshInstallStartsAtLevelOneOfSeasonOne) {
    EXPECT_EQ(Level().CurrLevelData(), (GLDLevelData{1, 1}));
    EXPECT_EQ(Level().LastLevelData(), (GLDLevelData{1, 1}));
    EXPECT_EQ(StoredLevelRecord()["MaxLevel"], 1);
    EXPECT_FALSE(Level().IsEndShowFlowPending(Flow::All));
    EXPECT_FALSE(Level().IsLevelChanged());
    EXPECT_EQ(Level().ReachedMaxLevel(), 15);
}

TEST_F(GLDLevelUnitTest, ShowsMoveTheCareerAndMakeBothStepsDue) {
    struct Case {
        const char* what;
        int level, season;
        bool passed;  // LevelUp, else ResetSeason
        GLDLevelData curr, last;
        bool seasonChanged;
    };
    const Case cases[] = {
        {"a passed show", 4, 1, true, {5, 1}, {4, 1}, false},
        {"a passed show at level 15", 15, 2, true, {1, 3}, {15, 2}, true},
        {"a lost elimination show", 7, 1, false, {1, 2}, {7, 1}, true},
    };
    for (const Case& c : cases) {
        Stop();
        Place(c.level, c.season);
        if (c.passed) {
            // Neither move is followed by SaveState, yet the row is checked below: both write the
            // record themselves, unlike SetCurrLevel.
            Level().LevelUp();
        } else {
            Level().ResetSeason();
        }
        EXPECT_EQ(Level().CurrLevelData(), c.curr) << c.what;
        EXPECT_EQ(Level().LastLevelData(), c.last) << c.what;
        // Holds for the lost show too: going from level 7 to level 1 of the next season also
        // counts.
        EXPECT_TRUE(Level().IsLevelUpped()) << c.what;
        EXPECT_EQ(Level().IsSeasonChanged(), c.seasonChanged) << c.what;
        EXPECT_EQ(StoredLevelRecord()["PendingEndShowFlowType"], 3) << c.what << ": saved";
        // The highest level never falls. From 4 to 5 it rises to 5, while from 15 to 1 it stays 15
        // and from 7 to 1 it stays 7.
        EXPECT_EQ(StoredLevelRecord()["MaxLevel"], std::max(c.level, c.curr.Level)) << c.what;
    }
}

TEST_F(GLDLevelUnitTest, TheMapShowsTheOldPlaceUntilTheSeasonStepRan) {
    Place(3, 1);
    Level().LevelUp();
    EXPECT_EQ(Level().DisplayLevelData(), (GLDLevelData{3, 1}));
    // Clears bit 1 from 3, which leaves 2: the display moves on to the new place although the
    // rate-us step is still owed.
    Level().CompleteEndShowFlow(Flow::Season);
    EXPECT_EQ(Level().DisplayLevelData(), (GLDLevelData{4, 1}));
    EXPECT_TRUE(Level().IsEndShowFlowPending(Flow::RateUs));
    EXPECT_EQ(StoredLevelRecord()["PendingEndShowFlowType"], 2);

    Level().CompleteEndShowFlow(Flow::RateUs);
    Stop();
    Store(R"({"RecordVersion": 1, "UnitInitDic": {"GLDLevelUnit": true}, "LevelRecordData":
        {"CurrLevel": {"Level": 2, "Season": 1}, "PendingEndShowFlowType": 1}})");
    // Loads the record before Mark, so that a save made while starting is not taken for one made
    // by the call under test.
    Level();
    Mark();
    // Only bit 1 is due here, so clearing bit 2 changes nothing and must not write.
    Level().CompleteEndShowFlow(Flow::RateUs);
    EXPECT_TRUE(Level().IsEndShowFlowPending(Flow::Season)) << "only the due bits are cleared";
    EXPECT_FALSE(SavedSinceMark()) << "nothing due: nothing saved";
}

TEST_F(GLDLevelUnitTest, TheDevelopersLevelStaysWithinTheSeasonAndIsNotSaved) {
    Level().SetCurrLevel(20);
    EXPECT_EQ(Level().CurrLevel(), 15);
    EXPECT_EQ(StoredLevelRecord()["CurrLevel"]["Level"], 1) << "the caller saves";
    Rules().SaveState();
    // The highest level follows the limited value, 15, and not the 20 that was asked for.
    EXPECT_EQ(StoredLevelRecord()["MaxLevel"], 15);
    Level().SetCurrLevel(0);
    EXPECT_EQ(Level().CurrLevel(), 1);
    // The last place is the one held just before the call, 15, even though the level 1 that
    // replaced it was itself limited from 0.
    EXPECT_EQ(Level().LastLevelData(), (GLDLevelData{15, 1}));
    Level().CancelLevelChange();
    EXPECT_FALSE(Level().IsLevelChanged());
    EXPECT_EQ(StoredLevelRecord()["LastLevel"]["Level"], 1);
}

TEST_F(GLDLevelUnitTest, EachRunCountsOnceAndStampsItsActiveTimeOnlyOnceCounted) {
    GLDLifeCycleUnit& life = Rules().LifeCycleUnit();
    // Kept as a copy, because it is compared again in the second run.
    const std::string first = life.LifeCycleRecordData().FirstPlayTime;
    EXPECT_TRUE(eng::WallClock::ParseUtc(first)) << first;
    life.RecordActiveTime();  // not counted yet: nothing happens
    EXPECT_EQ(Saved().find("\"PlayCount\":1"), std::string::npos);

    // Startup is what counts a run; using Rules() alone, as above, does not.
    Rules().Startup();
    EXPECT_EQ(life.LifeCycleRecordData().PlayCount, 1);
    engine.RunSeconds(5);
    // Pausing writes the count to the row, and so does quitting in the second run.
    Rules().OnAppPaused(true);
    EXPECT_NE(Saved().find("\"PlayCount\":1"), std::string::npos);
    Stop();

    Rules().Startup();
    Rules().OnAppQuit();
    // The unit is fetched anew, since `life` refers to the one of the run that ended.
    EXPECT_EQ(Rules().LifeCycleUnit().LifeCycleRecordData().PlayCount, 2);
    EXPECT_EQ(Rules().LifeCycleUnit().LifeCycleRecordData().FirstPlayTime, first);
    EXPECT_NE(Saved().find("\"PlayCount\":2"), std::string::npos);
}

TEST_F(GLDLevelUnitTest, AStoredPlaceOutsideTheCareerIsBroughtBackIntoIt) {
    struct Case {
        const char* what;
        int level, season;
        GLDLevelData expected;
    };
    const Case cases[] = {
        {"level 0", 0, 3, {1, 3}},
        {"level 16", 16, 2, {15, 2}},
        {"a negative level and season 0", -4, 0, {1, 1}},
        {"a place inside the career", 9, 4, {9, 4}},
    };
    for (const Case& c : cases) {
        Stop();
        Place(c.level, c.season);
        // Has to exist before Level() loads the record, because the message appears during
        // loading. A new capture per case keeps one case's message out of the next.
        eng::test::ConsoleCapture console;
        EXPECT_EQ(Level().CurrLevelData(), c.expected) << c.what;
        EXPECT_EQ(Level().LastLevelData(), c.expected) << c.what;
        // Level and season are limited separately: level -4 of season 0 becomes 1 and 1, while
        // level 16 of season 2 becomes 15 and keeps its season. A place already in range must log
        // nothing.
        const bool moved = c.expected != GLDLevelData{c.level, c.season};
        EXPECT_EQ(console.Contains("GLDLevelUnit->ValidateInit: stored level"), moved) << c.what;
        // The corrected level is in the row without a SaveState by the caller.
        EXPECT_EQ(StoredLevelRecord()["CurrLevel"]["Level"], c.expected.Level) << c.what;
    }
}

TEST_F(GLDLevelUnitTest, ARecordWithABadFieldKeepsTheFieldsThatRead) {
    Stop();
    // FirstPlayTime is a number where text is expected. Both units are marked as set up, so
    // neither replaces the loaded values with its first state.
    Store(R"({"RecordVersion": 1, "UnitInitDic": {"GLDLevelUnit": true, "GLDLifeCycleUnit": true},
        "LifeCycleRecordData": {"PlayCount": 4, "FirstPlayTime": 20260101},
        "LevelRecordData": {"CurrLevel": {"Level": 6, "Season": 3}, "MaxLevel": 6}})");
    eng::test::ConsoleCapture console;
    EXPECT_EQ(Level().CurrLevelData(), (GLDLevelData{6, 3}));
    EXPECT_TRUE(console.Contains("gameGLDState read in part"));
    EXPECT_TRUE(console.Contains("FirstPlayTime"));
    // PlayCount sits in the same object as the bad field, so one failed field must not discard its
    // neighbours.
    EXPECT_EQ(Rules().LifeCycleUnit().LifeCycleRecordData().PlayCount, 4);
}

}  // namespace
}  // namespace game::test
