// A decided show's save over a database that refuses it: nothing of the show stays in memory, so
// the next ordinary save does not write half of it.
#include <gtest/gtest.h>

#include "data/db/GameDbFixture.h"
#include "game/contest/ContestFixture.h"
#include "game/contest/show/DecidedShow.h"
#include "game/core/rules/GLDLevelUnit.h"

namespace game::test {
namespace {

class DecidedShowTest : public ContestFixture {
protected:
    void RefuseRoleWrites() const {
        dbtest::Sql(files.Local(), R"(
            CREATE TRIGGER refuse_update BEFORE UPDATE ON state WHEN NEW.state_id = 'GameRoleData'
                BEGIN SELECT RAISE(ABORT, 'full'); END;
            CREATE TRIGGER refuse_insert BEFORE INSERT ON state WHEN NEW.state_id = 'GameRoleData'
                BEGIN SELECT RAISE(ABORT, 'full'); END;)");
    }
    void AllowRoleWrites() const {
        dbtest::Sql(files.Local(), "DROP TRIGGER refuse_update; DROP TRIGGER refuse_insert");
    }
};

TEST_F(DecidedShowTest, ARefusedSaveLeavesTheRecordsInMemoryAsTheyAreStored) {
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "a failure" : "a win");
        GLDControl& rules = Rules();
        GameRoleModule& role = Role();
        const int32_t level = rules.LevelUnit().CurrLevel();
        ASSERT_TRUE(role.SaveState());
        rules.SaveState();
        const std::string roleBefore = SavedRole();
        const std::string rulesBefore = Saved();
        const int32_t likes = role.Likes();
        const size_t shows = role.ReplayData().replayData.size();

        DecidedShow show;
        show.failed = failed;
        show.replay = ContestReplayItemData{};
        show.playerVotes = likes + 500;
        RefuseRoleWrites();
        EXPECT_FALSE(show.Save(role, rules, *db));
        AllowRoleWrites();

        EXPECT_EQ(rules.LevelUnit().CurrLevel(), level);
        EXPECT_EQ(role.Likes(), likes);
        EXPECT_EQ(role.ReplayData().replayData.size(), shows);
        EXPECT_EQ(role.ContestSaveData().IsContestFailed(), false);
        // The next ordinary saves write the records as they were.
        ASSERT_TRUE(role.SaveState());
        rules.SaveState();
        EXPECT_EQ(SavedRole(), roleBefore);
        EXPECT_EQ(Saved(), rulesBefore);
    }
}

}  // namespace
}  // namespace game::test
