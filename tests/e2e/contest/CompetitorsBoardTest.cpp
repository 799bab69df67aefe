// The competitors board in the game: a test contest scene over the scene table's
// ContestSceneModule holds the board; the player skips its introduction, the rules engine judges
// the show, the ladder tab greys the rival struck off, an elimination board decides by votes,
// and a new trophy flies onto the shelf.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/support/ContestSceneFixture.h"
#include "engine/World.h"
#include "game/contest/judging/ContestCompetitor.h"
#include "game/contest/season/RankControl.h"
#include "game/contest/season/TrophyControl.h"
#include "game/contest/show/ContestData.h"
#include "game/contest/show/ContestSignals.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/GameRoleModule.h"
#include "game/core/rules/GLDContestUnit.h"
#include "game/core/rules/GLDControl.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "kit/resources/QuibLoad.h"

namespace {

// Each test mounts the competitors board under a canvas and drives it directly, while listeners on
// the save and step signals record what is announced. The recorded vectors are compared whole, so
// a signal sent twice fails as surely as one not sent. BootIntoContest has to come first: until it
// has found the board, the reference is null, and Canvas() dereferences it.
class CompetitorsBoard : public e2e::ContestSceneFixture {
protected:
    CompetitorsBoard()
        : ContestSceneFixture(
              R"({"name": "Canvas", "components": [{"type": "eng::UiRect"}, {"type": "eng::Canvas"}],
             "children": [{"template": "contest_competitor", "name": "Board"}]})") {
        game::ContestSignals::ContestSaveSingal().AddListener(
            [this](const bool& failed) {
                saved.push_back(failed);
                // Worked out inside the signal, because the board goes on moving afterwards. It is
                // true when the main item's stars are active and the item stands at its shown
                // height; a missing board gives false.
                revealedAtSave = board && board->MainItem()->m_Stars->Owner()->ActiveSelf() &&
                                 board->MainItem()->Owner()->GetTransform().LocalPosition().y ==
                                     board->MainItem()->m_MoveItem->ShowPosition().y;
            },
            this);
        game::ContestSignals::ContestStepSingal().AddListener(
            [this](const game::ContestSceneStep& step) { steps.push_back(step); }, this);
    }
    ~CompetitorsBoard() override {
        // The listeners are registered under this and capture it, so they go before the fixture
        // does; a later signal would otherwise call into a destroyed object.
        game::ContestSignals::ContestSaveSingal().RemoveListeners(this);
        game::ContestSignals::ContestStepSingal().RemoveListeners(this);
    }

    void BootIntoContest() {
        ContestSceneFixture::BootIntoContest([this] {
            // The condition also stores what it finds, so board is already set when the wait ends.
            board = eng::World::Current().FindObjectOfType<game::ContestCompetitor>();
            return board != nullptr;
        });
    }
    static game::GameRoleModule& Role() {
        return *kit::QuibRoot::GetInstance<game::GameRoleModule>();
    }
    eng::SceneObject* Canvas() const { return board->Owner()->Parent(); }
    static game::GameGenericSceneBase& Scene() {
        return *eng::World::Current().FindObjectOfType<game::GameGenericSceneBase>();
    }
    bool RunUntilBoardGoneOrComplete() {
        // The board can finish in two ways, by being destroyed or by offering its complete button.
        // The null check stands first because the button is reached through the board.
        return engine->RunUntil(
            [this] { return !board || board->m_ButtonComplete->Owner()->ActiveSelf(); }, 900);
    }

    // Turns false once the board is destroyed, which the elimination test relies on.
    eng::Ref<game::ContestCompetitor> board;
    std::vector<bool> saved;
    std::vector<game::ContestSceneStep> steps;
    // Starts true, so that the EXPECT_FALSE on it also fails when no save signal came at all.
    bool revealedAtSave = true;
};

TEST_F(CompetitorsBoard, AShowIsIntroducedJudgedAndItsRivalGreyedOnTheLadder) {
    BootIntoContest();
    ASSERT_NE(kit::QuibRoot::GetInstance<game::ContestData>(), nullptr)
        << "the scene module binds the show's data";
    ASSERT_EQ(Role().RankData().competitorList.size(), 3u);
    board->Init(false);
    board->StartShow();
    engine->RunFrames(20);
    ASSERT_TRUE(engine->TapObject("Canvas/Board/ButtonNext"));
    EXPECT_EQ(steps, std::vector<game::ContestSceneStep>{game::ContestSceneStep::Competitor});
    EXPECT_FALSE(board->Owner()->ActiveSelf());

    // The rules engine judges three strong gestures: four stars against the level's 1, 1, 2.
    game::GLDContestUnit& contest = kit::QuibRoot::GetInstance<game::GLDControl>()->ContestUnit();
    contest.StartShow();
    // The order matters: the show is started, the gestures are committed, and only then is the
    // result generated.
    for (int i = 0; i < 3; ++i) (void)contest.CommitGesturePerformance(95, 1);
    board->m_JudgeResult = contest.GenerateShowJudgeResult();
    ASSERT_GT(board->m_JudgeResult->PlayerStars, 2);
    // Kept here to be compared later with the rank data and with the item the ladder fades out.
    const int32_t struck = board->ShowList()[1]->roleIndex;  // the last 1-star rival
    // The scene runs the result in its own routine: the board is hidden since its introduction.
    std::optional<bool> failed;
    // The routine goes on running after this call returns, so the local handed to it has to stay
    // in scope until the wait below is over.
    Scene().StartRoutine(board->PlayResultStar(failed));
    ASSERT_TRUE(RunUntilBoardGoneOrComplete());
    EXPECT_EQ(saved, std::vector<bool>{false});
    EXPECT_FALSE(revealedAtSave) << "decided before the cards are shown";
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->m_Medal->ActiveSelf());
    EXPECT_TRUE(board->m_ButtonComplete->Owner()->ActiveSelf());
    EXPECT_TRUE(Role().RankData().IsFailed(struck));
    EXPECT_EQ(Role().RankData().GetTopCount(), 1);

    auto* ladder = kit::QuibLoad::Instantiate<game::RankControl>(
        "contest/season_rank", Canvas(), kit::QuibLoad::TransStayOption::Non);
    ASSERT_NE(ladder, nullptr);
    engine->RunFrames(1);
    int finished = 0;
    ladder->OnShowFinished = [&finished] { ++finished; };
    ladder->ShowPopup();
    ASSERT_NE(ladder->FadeoutItem(), nullptr);
    EXPECT_EQ(ladder->FadeoutItem()->index, struck);
    ladder->PlayFadeout();
    EXPECT_FALSE(kit::QuibMainController::TouchEnable());
    // The two waits bracket the end of the fade: at 2.7 s touches are back but the callback has
    // not come, at 2.9 s it has come once.
    engine->RunSeconds(2.7f);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(kit::QuibMainController::TouchEnable()) << "on again after the animation";
    engine->RunSeconds(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(ladder->FadeoutItem()->m_Mask->ActiveSelf());
}

TEST_F(CompetitorsBoard, AnEliminationShowIsDecidedByVotesAgainstTheSavedRival) {
    BootIntoContest();
    // Set before Init(true), so that the board is built with the rival already chosen.
    Role().ContestSaveData().eliminationIndex = 7;
    board->Init(true);
    ASSERT_EQ(board->ShowCount(), 2);
    EXPECT_EQ(board->ShowList()[0]->m_RoleName->m_RoleName->text, "Rachel");
    const game::GLDContestShowVoteResult votes =
        kit::QuibRoot::GetInstance<game::GLDControl>()->ContestUnit().GenerateShowVoteResult(false);
    board->SetVoteResult(votes);
    std::optional<bool> failed;
    Scene().StartRoutine(board->PlayResultScore(failed));
    ASSERT_TRUE(RunUntilBoardGoneOrComplete());
    EXPECT_FALSE(board) << "a vote result ends the board";
    // The winner is not fixed here, so the expectation is worked out from the votes themselves. A
    // tie goes to the player: with equal votes the save is not a failure and rival 7 is struck
    // off.
    EXPECT_EQ(saved, std::vector<bool>{votes.PlayerVotes < votes.AiVotes});
    EXPECT_EQ(Role().RankData().IsFailed(7), votes.PlayerVotes >= votes.AiVotes);
}

TEST_F(CompetitorsBoard, ANewTrophyFliesOntoTheShelf) {
    BootIntoContest();
    // The trophy is added before the shelf is made, so the shelf has one to play; its icon stays
    // hidden until the flight has ended.
    Role().TrophyData().Add();
    auto* shelf = kit::QuibLoad::Instantiate<game::TrophyControl>(
        "contest/season_trophy", Canvas(), kit::QuibLoad::TransStayOption::Non);
    ASSERT_NE(shelf, nullptr);
    engine->RunFrames(1);
    ASSERT_TRUE(shelf->PlayEnable());
    const game::TrophyItem& first = *shelf->m_TrophyArray[0];
    EXPECT_FALSE(first.Icon()->Owner()->ActiveSelf());
    int finished = 0;
    shelf->OnShowFinished = [&finished] { ++finished; };
    shelf->Play();
    ASSERT_TRUE(engine->RunUntil([&finished] { return finished == 1; }, 300));
    EXPECT_TRUE(first.Icon()->Owner()->ActiveSelf());
    EXPECT_EQ(first.Count(), 1);
    EXPECT_TRUE(kit::QuibMainController::TouchEnable());
    // The flag is cleared by playing, so the same trophy is not waiting to be shown again.
    EXPECT_FALSE(Role().TrophyData().needPlay);
}

}  // namespace
