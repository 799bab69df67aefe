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

class GLDControlTest : public RulesFixture {
protected:
    // The stored current level, or -1 without a row.
    int StoredLevel() const {
        meta::Json json;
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
    EXPECT_EQ(StoredLevel(), 1);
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

    Rules().SaveMultiStateBegin();
    engine.RunFrames(1);
    level.SetCurrLevel(6);
    Rules().SaveState();
    EXPECT_EQ(StoredLevel(), 6) << "a save in a later frame drops the open batch";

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
        Rules().LevelUnit().SetCurrLevel(++level);
        Rules().SaveState();
        ASSERT_NE(StoredLevel(), level) << c.what;
        if (c.after == After::FrameEnd) engine.RunFrames(1);
        if (c.after == After::Pause) Rules().OnAppPaused(true);
        if (c.after == After::Quit) Rules().OnAppQuit();
        EXPECT_EQ(StoredLevel(), level) << c.what;
        engine.RunFrames(1);
    }
}

TEST_F(GLDControlTest, EndWithoutBeginSavesNothing) {
    GLDLevelUnit& level = Rules().LevelUnit();
    level.SetCurrLevel(9);
    Rules().SaveMultiStateEnd();
    EXPECT_EQ(StoredLevel(), 1);
}

TEST_F(GLDControlTest, AUnitWritesItsFirstStateOncePerRecord) {
    Rules();
    const std::string before = Saved();
    EXPECT_EQ(before.find("GLDLevelUnit"), std::string::npos) << "units are made on first use";
    GLDLevelUnit& level = Rules().LevelUnit();
    meta::Json json;
    ASSERT_TRUE(meta::ParseJson(Saved(), json));
    EXPECT_EQ(json["UnitInitDic"], meta::Json::parse(R"({"GLDLevelUnit": true})"));
    EXPECT_EQ(json["LevelRecordData"]["CurrLevel"], meta::Json::parse(R"({"Level":1,"Season":1})"));
    EXPECT_EQ(json["LevelRecordData"]["LastLevel"], meta::Json::parse(R"({"Level":1,"Season":1})"));
    level.SetCurrLevel(8);
    Rules().SaveState();

    Stop();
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

}  // namespace
}  // namespace game::test
