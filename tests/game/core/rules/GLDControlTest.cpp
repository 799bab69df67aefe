// The rules engine's record and its save batches: changes within one frame's batch are written
// once, at its end; a batch left open never blocks a later frame's saves; units write their first
// state once per record.
#include <gtest/gtest.h>

#include "game/RulesFixture.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/rules/GLDStateModel.h"
#include "meta/Json.h"

namespace game::test {
namespace {

// These tests drive the rules engine through the fixture and compare what it holds in memory with
// the stored row, which is read again for each check. Setting a level changes only the memory, so
// the gap between the two shows whether a save was deferred, written or never made. Running frames
// moves the engine past the frame a batch belongs to. Stop followed by Rules() begins a new run
// over the stored row, so a row changed between the two is what that run loads.
class GLDControlTest : public RulesFixture {
protected:
    // The stored current level, or -1 without a row.
    int StoredLevel() const {
        meta::Json json;
        // Unparsable text gives -1 as well. Levels start at 1, so a failed read cannot pass for a
        // stored level.
        if (!meta::ParseJson(Saved(), json)) return -1;
        return json["LevelRecordData"]["CurrLevel"]["Level"].get<int>();
    }
};

TEST_F(GLDControlTest, SavesInsideABatchOfOneFrameWaitForItsEnd) {
    GLDLevelUnit& level = Rules().LevelUnit();
    Rules().SaveMultiStateBegin();
    Rules().SaveMultiStateBegin();  // nested: keeps the outer frame
    level.SetCurrLevel(4);
    Rules().SaveState();
    Rules().SaveState();
    // Level 1 is the first state, written when LevelUnit() made the unit; both SaveState calls
    // were held back by the batch.
    EXPECT_EQ(StoredLevel(), 1);
    // Two Begins need two Ends: this one takes the depth from 2 to 1 and writes nothing, the next
    // reaches 0 and writes level 4.
    Rules().SaveMultiStateEnd();
    EXPECT_EQ(StoredLevel(), 1) << "the outer batch is still open";
    Rules().SaveMultiStateEnd();
    EXPECT_EQ(StoredLevel(), 4);
}

TEST_F(GLDControlTest, ABatchLeftOpenPastItsFrameEndsAtTheNextSaveOrBegin) {
    GLDLevelUnit& level = Rules().LevelUnit();
    Rules().SaveMultiStateBegin();
    level.SetCurrLevel(5);
    Rules().SaveState();
    engine.RunFrames(1);
    Rules().SaveMultiStateEnd();
    EXPECT_EQ(StoredLevel(), 5) << "an expired batch saves at its end";

    // This Begin never gets its End. The save one frame later must write 6 at once instead of
    // waiting for a batch that is over.
    Rules().SaveMultiStateBegin();
    engine.RunFrames(1);
    level.SetCurrLevel(6);
    Rules().SaveState();
    EXPECT_EQ(StoredLevel(), 6) << "a save in a later frame drops the open batch";

    // Leaves a depth of 2 behind in a finished frame. If the next Begin added to it, the single
    // End would go from 3 to 2 and level 7 would stay unsaved.
    Rules().SaveMultiStateBegin();
    Rules().SaveMultiStateBegin();
    engine.RunFrames(1);
    Rules().SaveMultiStateBegin();  // the old batch expired: this one counts from 1
    level.SetCurrLevel(7);
    Rules().SaveMultiStateEnd();
    EXPECT_EQ(StoredLevel(), 7);
}

TEST_F(GLDControlTest, ABatchNobodyClosesIsWrittenAtItsFrameEndOrOnPauseOrQuit) {
    enum class After { FrameEnd, Pause, Quit };
    struct Case {
        const char* what;
        After after;
    };
    const Case cases[] = {
        {"the frame ends", After::FrameEnd},
        {"the app pauses", After::Pause},
        {"the app quits", After::Quit},
    };
    int level = 2;
    for (const Case& c : cases) {
        Rules().SaveMultiStateBegin();
        // Each case uses a new level (3, 4, 5), so a row left by an earlier case cannot satisfy
        // the check.
        Rules().LevelUnit().SetCurrLevel(++level);
        Rules().SaveState();
        // Shows that the save was really deferred; without this, the check after the event would
        // also pass for a save made at once.
        ASSERT_NE(StoredLevel(), level) << c.what;
        if (c.after == After::FrameEnd) engine.RunFrames(1);
        if (c.after == After::Pause) Rules().OnAppPaused(true);
        if (c.after == After::Quit) Rules().OnAppQuit();
        EXPECT_EQ(StoredLevel(), level) << c.what;
        // Moves to a new frame, so that the next case's Begin cannot nest in a batch of this one.
        engine.RunFrames(1);
    }
}

TEST_F(GLDControlTest, TheEndOfABatchSavesWhateverFrameItComesIn) {
    struct Case {
        const char* what;
        bool deferredSave;  // SaveState called in the batch's frame
        bool laterSave;     // a SaveState of a later frame before the end
    };
    const Case cases[] = {
        {"a change in the batch's frame without a save", false, false},
        {"a change saved in the batch's frame", true, false},
        {"a save of a later frame before the end", false, true},
    };
    int level = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rules().SaveMultiStateBegin();
        Rules().LevelUnit().SetCurrLevel(++level);
        if (c.deferredSave) Rules().SaveState();
        engine.RunFrames(1);
        // This save drops the expired batch, yet the End that belongs to its Begin must still
        // save. With level 3 set in the batch's frame and 4 after it, the End has to store 4.
        if (c.laterSave) Rules().SaveState();
        Rules().LevelUnit().SetCurrLevel(++level);
        Rules().SaveMultiStateEnd();
        EXPECT_EQ(StoredLevel(), level) << "the end saves the change made in a later frame";
        engine.RunFrames(1);
    }
}

TEST_F(GLDControlTest, EndWithoutBeginSavesNothing) {
    GLDLevelUnit& level = Rules().LevelUnit();
    level.SetCurrLevel(9);
    Rules().SaveMultiStateEnd();
    // The 9 exists only in memory; the row keeps the 1 written when the unit was made.
    EXPECT_EQ(StoredLevel(), 1);
}

TEST_F(GLDControlTest, AUnitWritesItsFirstStateOncePerRecord) {
    // Starts the engine without touching a unit, so the record exists but names none.
    Rules();
    const std::string before = Saved();
    EXPECT_EQ(before.find("GLDLevelUnit"), std::string::npos) << "units are made on first use";
    GLDLevelUnit& level = Rules().LevelUnit();
    meta::Json json;
    // No SaveState was called: making the unit wrote its first state and its mark in UnitInitDic.
    ASSERT_TRUE(meta::ParseJson(Saved(), json));
    EXPECT_EQ(json["UnitInitDic"], meta::Json::parse(R"({"GLDLevelUnit": true})"));
    EXPECT_EQ(json["LevelRecordData"]["CurrLevel"], meta::Json::parse(R"({"Level":1,"Season":1})"));
    EXPECT_EQ(json["LevelRecordData"]["LastLevel"], meta::Json::parse(R"({"Level":1,"Season":1})"));
    level.SetCurrLevel(8);
    Rules().SaveState();

    Stop();
    // Were the stored mark ignored, the unit would write its first state again and the level would
    // be back at 1.
    EXPECT_EQ(Rules().LevelUnit().CurrLevel(), 8) << "a second run keeps the saved state";
}

TEST_F(GLDControlTest, TheRecordVersionIsStampedAtEveryStart) {
    struct Case {
        const char* what;
        const char* stored;  // nullptr: no row
        bool newInstalled;
    };
    const Case cases[] = {
        {"no record", nullptr, true},
        {"a record from before the first version", R"({"RecordVersion": 0})", true},
        {"a record of this version", R"({"RecordVersion": 1})", false},
    };
    for (const Case& c : cases) {
        // Ends the previous run before its row is replaced; the StateModel() call below starts the
        // run that loads the new one.
        Stop();
        if (c.stored) {
            Store(c.stored);
        } else {
            dbtest::Sql(files.Local(), "DELETE FROM state WHERE state_id = 'gameGLDState'");
        }
        EXPECT_EQ(Rules().StateModel().IsNewInstalled(), c.newInstalled) << c.what;
        meta::Json json;
        ASSERT_TRUE(meta::ParseJson(Saved(), json)) << c.what;
        EXPECT_EQ(json["RecordVersion"], 1) << c.what;
    }
}

TEST_F(GLDControlTest, AnUnusableRecordIsSetAsideAndStartsAgainWithTheRoleRecord) {
    struct Case {
        const char* what;
        const char* stored;  // nullptr: SQL null
    };
    for (const Case c : {Case{"unreadable", "{\"RecordVersion\": 1, "}, Case{"null", nullptr}}) {
        SCOPED_TRACE(c.what);
        Stop();
        // Each case expects exactly two rows set aside, so those of the case before must go.
        dbtest::Sql(files.Local(), "DELETE FROM state_aside");
        dbtest::Sql(files.Local(),
                    "UPDATE state SET state_data = '{\"inited\":true,\"likes\":7}' "
                    "WHERE state_id = 'GameRoleData'");
        Store(c.stored ? c.stored : "");
        if (!c.stored) {
            // An UPDATE changes nothing when the row is missing, so the row is stored first and
            // only then set to NULL.
            dbtest::Sql(files.Local(),
                        "UPDATE state SET state_data = NULL WHERE state_id = 'gameGLDState'");
        }
        // The error is expected once per case, so earlier output must not be counted.
        console.Clear();
        EXPECT_TRUE(Rules().StateModel().IsNewInstalled());
        EXPECT_EQ(Rules().LevelUnit().CurrLevel(), 1);
        // ifnull turns SQL NULL into text that can be compared. Ordering by id also fixes the
        // sequence: the rules record is set aside first, then the role record.
        EXPECT_EQ(dbtest::SqlText(files.Local(),
                                  "SELECT state_aside_state_id, ifnull(state_aside_data, 'NULL') "
                                  "FROM state_aside ORDER BY state_aside_id"),
                  std::string("gameGLDState|") + (c.stored ? c.stored : "NULL") +
                      "\nGameRoleData|{\"inited\":true,\"likes\":7}");
        EXPECT_EQ(console.Count("Error in GLDStateModel.Load: - the stored row is set aside"), 1);
        EXPECT_EQ(dbtest::SqlText(files.Local(),
                                  "SELECT state_data FROM state WHERE state_id = 'GameRoleData'"),
                  "{}")
            << "the role record starts again with the rules";
        Rules().LevelUnit().SetCurrLevel(3);
        Rules().SaveState();
        Stop();
        EXPECT_EQ(Rules().LevelUnit().CurrLevel(), 3) << "later saves work";
    }
}

}  // namespace
}  // namespace game::test
