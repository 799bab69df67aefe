// A contest show around its dance, in the game, the test standing in for the scene flow: the
// gymnast walks in, the player taps the Cyrwheel type, taps two moves and drags a third into the
// last slot, taps Go, and the pose picture is written; a lost show then offers the elimination
// choice, and a season won brings the trophy popup and after it the new-season popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "e2e/support/ContestStageFixture.h"
#include "engine/World.h"
#include "game/contest/judging/ContestEliminationTip.h"
#include "game/contest/judging/ContestResultPopup.h"
#include "game/contest/judging/ContestTrophyPopup.h"
#include "game/contest/moves/ContestStepControl.h"
#include "game/contest/moves/ContestTypeControl.h"
#include "game/contest/stage/ContestAdmissionControl.h"
#include "game/contest/stage/ContestNPCControl.h"
#include "game/contest/stage/ContestScreenShot.h"
#include "game/core/GameGenericSceneBase.h"

namespace game::test {
namespace {

using Step = ContestSceneStep;

class ContestStaging : public ContestStageFixture {
protected:
    bool RunUntilStep(Step step) {
        return engine->RunUntil([this, step] { return !steps.empty() && steps.back() == step; },
                                900);
    }
};

TEST_F(ContestStaging, AShowIsStagedFromTheWalkInToTheSeasonPopups) {
    ASSERT_TRUE(BootIntoContest());
    auto& judges = *eng::World::Current().FindObjectOfType<ContestNPCControl>();

    ASSERT_NE(ContestAdmissionControl::Create(), nullptr);
    ASSERT_TRUE(RunUntilStep(Step::Admission));

    judges.PlayPose();
    ASSERT_NE(ContestTypeControl::Create(Canvas()), nullptr);
    engine->RunSeconds(1.5f);
    ASSERT_TRUE(engine->TapObject("Canvas/contest_selecttype/Types/Cyrwheel/Button"));
    ASSERT_EQ(steps.back(), Step::SelectType);
    EXPECT_EQ(Data().contestType, ContestType::Cyrwheel);

    judges.PlayStandby();
    ASSERT_NE(ContestStepControl::CreateGuide(Canvas()), nullptr);
    engine->RunSeconds(2);
    ASSERT_TRUE(engine->TapObject("Canvas/contest_selectstep_guide/Moves/Move1"));
    ASSERT_TRUE(engine->TapObject("Canvas/contest_selectstep_guide/Moves/Move3"));
    ASSERT_TRUE(DragOnto("Canvas/contest_selectstep_guide/Moves/Move2",
                         "Canvas/contest_selectstep_guide/Slots/Slot3"));
    ASSERT_TRUE(engine->TapObject("Canvas/contest_selectstep_guide/Go"));
    ASSERT_EQ(steps.back(), Step::SelectStep);
    ASSERT_EQ(Data().stepDataList.size(), 3u);
    EXPECT_EQ(Data().stepDataList[0].GetItemID(), "cyrwheel_001");
    EXPECT_EQ(Data().stepDataList[1].GetItemID(), "cyrwheel_003");
    EXPECT_EQ(Data().stepDataList[2].GetItemID(), "cyrwheel_002");

    auto* shot = Stage()->GetComponent<ContestScreenShot>();
    ASSERT_NE(shot->CloneCamera(), nullptr);
    eng::World::Current().FindObjectOfType<GameGenericSceneBase>()->StartRoutine(
        shot->PlayShot({}));
    ASSERT_TRUE(RunUntilStep(Step::ScreenShot));
    ASSERT_FALSE(Data().screenShotPath.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(ContestData::GetLoadPath(Data().screenShotPath)));

    // The dance is lost: the scene offers the elimination choice; the player tries again.
    Role().ContestSaveData().contestMode = ContestMode::None;
    std::optional<bool> photo;
    ASSERT_NE(ContestEliminationTip::Create(Canvas(), [&photo](bool chosen) { photo = chosen; }),
              nullptr);
    engine->RunSeconds(1.2f);
    ASSERT_TRUE(engine->TapObject("Canvas/contest_elimination/Contest/ButtonContest"));
    EXPECT_EQ(photo, std::optional<bool>(false));
    EXPECT_EQ(Role().ContestSaveData().contestMode, ContestMode::Contest);

    // The elimination is won and ends the season: its trophy, then the new season.
    Role().TrophyData().Add();
    ASSERT_NE(ContestTrophyPopup::Create(), nullptr);
    ASSERT_TRUE(engine->RunUntil(
        [] {
            auto* popup = eng::World::Current().FindObjectOfType<ContestResultPopup>();
            return popup && popup->m_PopupKey == ContestResultPopup::kNewSeasonPopup;
        },
        300));
    EXPECT_EQ(eng::World::Current().FindObjectsOfType<ContestResultPopup>().size(), 1u);
}

}  // namespace
}  // namespace game::test
