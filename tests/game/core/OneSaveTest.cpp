// A contest's end writes the rules record and the role record in one batch: both rows or neither.
#include <gtest/gtest.h>

#include "data/db/GameDbFixture.h"
#include "data/models/SaveBatch.h"
#include "game/RulesFixture.h"
#include "game/core/GameRoleModule.h"
#include "game/core/rules/GLDLevelUnit.h"

namespace game::test {
namespace {

class OneSave : public RulesFixture {};

TEST_F(OneSave, ARulesSeriesAndTheRoleRecordAreWrittenTogetherOrNotAtAll) {
    GLDControl& rules = Rules();
    GameRoleModule role;
    Game().Injection().Inject(role);
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "written");
        const std::string rulesBefore = Saved();
        const std::string roleBefore = SavedRole();
        {
            data::SaveBatch batch(*db);
            rules.SaveMultiStateBegin();
            rules.LevelUnit().LevelUp();
            rules.SaveMultiStateEnd();
            role.SetLikes(role.Likes() + 100);
            ASSERT_TRUE(role.SaveState());
            // Nothing reaches the database while the batch is open.
            EXPECT_EQ(Saved(), rulesBefore);
            EXPECT_EQ(SavedRole(), roleBefore);
            if (cancelled) batch.Cancel();
            EXPECT_EQ(batch.Close(), !cancelled);
        }
        EXPECT_EQ(Saved() != rulesBefore, !cancelled);
        EXPECT_EQ(SavedRole() != roleBefore, !cancelled);
    }
}

}  // namespace
}  // namespace game::test
