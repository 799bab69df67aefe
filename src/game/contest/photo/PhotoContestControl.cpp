/*
 * Plays the photo contest's votes on a competitors board, saves the outcome and chooses what comes
 * next. Create hands over the votes, OnStarted builds the board and starts ResultRoutine, and that
 * routine waits for the board's verdict before calling Save. A missing board or a missing verdict
 * leads to the map with nothing saved.
 */
#include "game/contest/photo/PhotoContestControl.h"

#include "engine/Console.h"
#include "game/contest/judging/ContestResultPopup.h"
#include "game/contest/judging/ContestTrophyPopup.h"
#include "game/contest/show/DecidedShow.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/resources/QuibLoad.h"

namespace game {

PhotoContestControl* PhotoContestControl::Create(const GLDContestShowVoteResult& voteResult,
                                                 eng::SceneObject* parent) {
    auto* control = kit::QuibLoad::Instantiate<PhotoContestControl>(
        kTemplatePath, parent, kit::QuibLoad::TransStayOption::Local);
    if (control) control->SetVoteResult(voteResult);
    return control;
}

void PhotoContestControl::EnterMap() { kit::QuibMainHolder::EnterScene(kit::QuibSceneID::Map); }

void PhotoContestControl::OnStarted() {
    GameView::OnStarted();
    m_ContestCompetitor = ContestCompetitor::Create(m_UIRoot ? m_UIRoot.Get() : Owner());
    if (!m_ContestCompetitor) {
        // Without its board the contest cannot decide: leave rather than hold the scene.
        eng::Console::LogError(
            "PhotoContestControl->OnStarted: the competitors board cannot be made!");
        EnterMap();
        return;
    }
    m_ContestCompetitor->Init(true);
    // Captures nothing, so it does not depend on this control still being alive.
    m_ContestCompetitor->OnComplete = [] { EnterMap(); };
    StartRoutine(ResultRoutine());
}

eng::Routine PhotoContestControl::ResultRoutine() {
    // Read before Save so that the season can be compared afterwards: 2 before and 3 after brings
    // the trophy popup, 2 and 2 the map.
    const int32_t season = m_GLDConrol->LevelUnit().CurrSeason();
    InFirstFailedGuide = m_RoleModule->ContestSaveData().IsInFirstFailed();
    m_ContestCompetitor->SetVoteResult(m_VoteResult);
    // Lives in the coroutine's frame, so the board can fill it in while this routine is suspended;
    // still empty afterwards means no verdict.
    std::optional<bool> failed;
    co_yield m_ContestCompetitor->PlayResultScore(failed);
    if (!failed) {
        eng::Console::LogError("PhotoContestControl->ResultRoutine: the board decided nothing!");
        EnterMap();
        co_return;
    }
    Save(*failed);
    if (*failed) {
        co_yield eng::Seconds{kGameOverDelaySeconds};
        ContestResultPopup::CreateGameOver();
    } else if (m_GLDConrol->LevelUnit().CurrSeason() > season) {
        ContestTrophyPopup::Create();
    } else {
        EnterMap();
    }
}

void PhotoContestControl::Save(bool failed) {
    // Set before the write, so Failed() has a value even if the save fails; Saved() tells the two
    // cases apart, and ResultRoutine goes on either way.
    failed_ = failed;
    DecidedShow show;
    show.failed = failed;
    show.elimination = true;
    show.firstFailedTrial = InFirstFailedGuide;
    show.playerVotes = m_VoteResult.PlayerVotes;
    show.settlesPhotoChoice = true;
    saved_ = show.Save(*m_RoleModule, *m_GLDConrol, *gameDB_);
    if (!saved_)
        eng::Console::LogError(
            "PhotoContestControl->Save: the photo contest's result was not saved!");
}

}  // namespace game
