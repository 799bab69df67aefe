// The save of a decided show, in the shipped contest scene: each outcome records the show and
// moves the contest progress, level and season, ladder, trophies, achievement counts and likes
// as it owes, in one transaction of the role record and the rules record; a write that fails
// leaves both stored rows and both held records as they were.
#include <gtest/gtest.h>

#include <string>

#include "e2e/support/ContestFlowFixture.h"
#include "game/core/common/GameCenterData.h"
#include "game/core/common/GameCenterRecordModel.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/rules/GLDStateModel.h"
#include "kit/core/QuibRoot.h"

namespace game::test {
namespace {

// Set below the 5000 likes that Prepare gives the role, so the three possible rules end apart:
// replacing gives 1234, adding gives 6234, and keeping the higher figure gives 5000.
constexpr int32_t kVotes = 1234;
// A rival knocked out earlier this season; a new ladder has him back.
constexpr int32_t kKnockedOut = 9;

// Prepare writes straight into the held records, the test then calls SaveReplayData, and the
// checks compare with baselines taken in between. BootIntoShow has to come first, because the
// helpers reach the records of a running game.
class ContestSave : public ContestFlowFixture {
protected:
    // The place in the career and the show's data as a show would leave them at its result.
    static void Prepare(GLDLevelData last, GLDLevelData current, bool elimination) {
        (void)Rules().LevelUnit();  // a unit made later would start its record afresh
        GLDLevelRecordData& place = Rules().StateModel().LevelRecordData();
        place.LastLevel = last;
        place.CurrLevel = current;
        Data().SetEliminationMode(elimination);
        Data().contestType = ContestType::Cyrwheel;
        Data().screenShotPath = "638000000000000000.jpg";
        Data().VoteResult = GLDContestShowVoteResult{current.Level, kVotes, 99};
        Role().SetLikes(5000);
        // Each save starts with this rival out, so finding him back in afterwards can only come
        // from a new ladder made by the save.
        Role().RankData().SetFailed(kKnockedOut);
    }
    static int Behaviours(const char* key) {
        // Plain auto makes a local object of the state, so the iterator below stays valid up to
        // the return.
        const auto counts = kit::QuibRoot::GetInstance<GameCenterRecordModel>()->GetState();
        const auto it = counts.m_RoleBehaviorData.find(key);
        // A behaviour not yet counted reads as 0, so a before-and-after difference also holds for
        // the save that adds its first entry.
        return it == counts.m_RoleBehaviorData.end() ? 0 : it->second;
    }
};

TEST_F(ContestSave, EachOutcomeSavesWhatItOwes) {
    // The inputs of a case: firstFailedTrial goes into InFirstFailedGuide, and failed is the
    // argument of SaveReplayData.
    struct Show {
        bool elimination, firstFailedTrial, failed;
    };
    // The first three are the flags' values after the save, not changes. newLadder and trophy say
    // whether the thing happened, and the two numbers are added to the counts taken before the
    // save.
    struct Owed {
        bool contestFailed, firstFailedFinished, showRank, newLadder, trophy;
        int saveYourself, winner;
    };
    struct Case {
        const char* what;
        Show show;
        GLDLevelData last, current, after;  // {level, season}; before and after the show
        Owed owed;
    };
    // A win moves up one level, {3, 1} to {4, 1}, and past level 15 to level 1 of the next season.
    // A regular failure keeps the place, while a lost elimination drops {5, 2} to {1, 3}. The
    // failure at {1, 2} still owes a new ladder, because its last level {15, 1} belongs to the
    // season before; the one at {4, 2}, coming from {3, 2}, does not.
    const Case cases[] = {
        {"a regular win",
         {false, false, false},
         {2, 1},
         {3, 1},
         {4, 1},
         {false, false, true, false, false, 0, 0}},
        {"a regular win at level 15",
         {false, false, false},
         {14, 1},
         {15, 1},
         {1, 2},
         {false, false, true, true, true, 0, 1}},
        {"a regular failure later in a season",
         {false, false, true},
         {3, 2},
         {4, 2},
         {4, 2},
         {true, false, false, false, false, 0, 0}},
        {"a regular failure in a season's first show",
         {false, false, true},
         {15, 1},
         {1, 2},
         {1, 2},
         {true, false, false, true, false, 0, 0}},
        {"the first-failure trial won",
         {true, true, false},
         {4, 2},
         {5, 2},
         {6, 2},
         {false, true, true, false, false, 1, 0}},
        {"the first-failure trial lost",
         {true, true, true},
         {4, 2},
         {5, 2},
         {1, 3},
         {false, true, false, true, false, 0, 0}},
        {"an elimination lost",
         {true, false, true},
         {7, 3},
         {8, 3},
         {1, 4},
         {false, true, false, true, false, 0, 0}},
    };
    ASSERT_TRUE(BootIntoShow());
    // The cases share one booted game and its records, so each sets its own starting state and
    // measures shows, trophies and counts as differences. Fixed totals would depend on the order
    // of the rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContestSaveData& progress = Role().ContestSaveData();
        progress.Init();
        // An elimination show follows a lost regular one, so the progress must already say failed
        // when it begins.
        progress.SetContestFailed(c.show.elimination);
        // An elimination outside the trial means the trial is already behind the player. The last
        // case therefore starts with the flag its row expects to find set.
        if (c.show.elimination && !c.show.firstFailedTrial) progress.SetFirstFailedFinished();
        Manager()->InFirstFailedGuide = c.show.firstFailedTrial;
        Prepare(c.last, c.current, c.show.elimination);
        // Baselines are read after Prepare and before the save, so they hold what earlier cases
        // added and nothing of this one.
        const std::size_t shows = Role().ReplayData().replayData.size();
        const int trophies = Role().TrophyData().GetCount(1);
        const int saveYourself = Behaviours(GameCenterData::KEY_SAVEYOURSELF);
        const int winner = Behaviours(GameCenterData::KEY_WINNER);

        Manager()->SaveReplayData(c.show.failed);

        // What the rows hold, read back.
        ASSERT_TRUE(Role().Load());
        ASSERT_TRUE(Rules().StateModel().Load());
        EXPECT_EQ(Rules().LevelUnit().CurrLevelData(), c.after);
        // progress was bound before the reload, so this and the next two checks need Load to
        // refill the same record object.
        EXPECT_EQ(progress.IsContestFailed(), c.owed.contestFailed);
        EXPECT_EQ(progress.contestFiled_first, c.owed.firstFailedFinished);
        EXPECT_EQ(progress.showRank, c.owed.showRank);
        EXPECT_EQ(Role().RankData().IsFailed(kKnockedOut), !c.owed.newLadder);
        EXPECT_EQ(Role().TrophyData().GetCount(1), trophies + (c.owed.trophy ? 1 : 0));
        EXPECT_EQ(Behaviours(GameCenterData::KEY_SAVEYOURSELF), saveYourself + c.owed.saveYourself);
        EXPECT_EQ(Behaviours(GameCenterData::KEY_WINNER), winner + c.owed.winner);
        EXPECT_EQ(Role().Likes(), kVotes) << "replaced by the show's votes, though lower";
        EXPECT_TRUE(Rules().FTUEUnit().IsStepCompleted(GLDFTUEStepId::Contest));

        // Fatal on a wrong count, since back() on an empty list would be undefined.
        ASSERT_EQ(Role().ReplayData().replayData.size(), shows + 1);
        const ContestReplayItemData& show = Role().ReplayData().replayData.back();
        EXPECT_EQ(show.type, ContestType::Cyrwheel);
        // The level unit has already moved on by now: after the win at {15, 1} it reads {1, 2},
        // while the saved show must still say season 1, level 15.
        EXPECT_EQ(show.season, c.current.Season) << "the place the show was danced at";
        EXPECT_EQ(show.level, c.current.Level);
        EXPECT_EQ(show.shotPath, "638000000000000000.jpg");
        EXPECT_EQ(show.roleIndex, Role().CurRoleIndex());
        EXPECT_FALSE(show.dressList.empty());
        EXPECT_GE(show.talkData.size(), 3u);
        EXPECT_LE(show.talkData.size(), 9u);
    }
}

TEST_F(ContestSave, AWinCountsTheKnockedOutContestants) {
    ASSERT_TRUE(BootIntoShow());
    Prepare({2, 1}, {3, 1}, false);
    // Prepare has already marked rival 9, so these five make six.
    for (int32_t index : {1, 2, 3, 5, 6}) Role().RankData().SetFailed(index);
    Manager()->SaveReplayData(false);
    const auto counts = kit::QuibRoot::GetInstance<GameCenterRecordModel>()->GetState();
    const auto superstar = counts.m_CountData.find(GameCenterData::KEY_SUPERSTAR);
    // Fatal, because the next line dereferences the iterator.
    ASSERT_NE(superstar, counts.m_CountData.end());
    EXPECT_EQ(superstar->second, std::vector<int32_t>{6}) << "six knocked out: the first tier";
}

TEST_F(ContestSave, TheRoleRecordAndTheRulesRecordAreEachWrittenOnceTogether) {
    ASSERT_TRUE(BootIntoShow());
    Prepare({2, 1}, {3, 1}, false);
    // Counted after the boot and Prepare, so the differences below hold just the writes of the
    // save. A second write of either row, such as one per changed part, would give +2.
    const int role = Writes("GameRoleData");
    const int rules = Writes("gameGLDState");
    Manager()->SaveReplayData(false);
    EXPECT_EQ(Writes("GameRoleData"), role + 1);
    EXPECT_EQ(Writes("gameGLDState"), rules + 1);
}

TEST_F(ContestSave, AWriteThatFailsLeavesBothRowsAndBothRecords) {
    ASSERT_TRUE(BootIntoShow());
    Prepare({2, 1}, {3, 1}, false);
    // Both rows are stored first, so they hold the prepared state. The reload after the failure
    // can then bring back level 3 and 5000 likes, and the role row exists for the update trigger
    // to fire on.
    ASSERT_TRUE(Role().SaveState());
    ASSERT_TRUE(Rules().StateModel().SaveState());
    const std::string role = Saved("GameRoleData");
    const std::string rules = Saved("gameGLDState");
    const std::size_t shows = Role().ReplayData().replayData.size();
    // The trigger refuses the role row alone; the rules row would be accepted by itself. In
    // SQLite, RAISE(ABORT) undoes the failing statement but leaves the transaction open, so an
    // unchanged rules row shows that the whole transaction was rolled back.
    ExecSql(
        "CREATE TRIGGER role_full BEFORE UPDATE ON state WHEN NEW.state_id = 'GameRoleData' "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");

    Manager()->SaveReplayData(false);

    EXPECT_EQ(Saved("GameRoleData"), role);
    EXPECT_EQ(Saved("gameGLDState"), rules) << "the level up went with the refused row";
    EXPECT_EQ(Role().ReplayData().replayData.size(), shows) << "the held record reloaded";
    // A held record that kept the win would read 4 here, and the likes below would read 1234.
    EXPECT_EQ(Rules().LevelUnit().CurrLevel(), 3);
    EXPECT_EQ(Role().Likes(), 5000);
    EXPECT_EQ(console.Count("ContestSceneManager->SaveReplayData: the show could not be saved"), 1);
}

}  // namespace
}  // namespace game::test
