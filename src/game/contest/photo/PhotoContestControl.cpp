#include "game/contest/photo/PhotoContestControl.h"

#include "data/models/SaveBatch.h"
#include "engine/Console.h"
#include "game/contest/judging/ContestResultPopup.h"
#include "game/contest/judging/ContestTrophyPopup.h"
#include "game/contest/show/ContestSignals.h"
#include "game/core/common/GameCenterData.h"
#include "game/core/rules/GLDContestUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/rules/GLDStylingUnit.h"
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

void PhotoContestControl::AddListeners() {
    GameView::AddListeners();
    ContestSignals::ContestSaveSingal().AddListener(this, &PhotoContestControl::Save);
}

void PhotoContestControl::RemoveListeners() {
    ContestSignals::ContestSaveSingal().RemoveListeners(this);
    GameView::RemoveListeners();
}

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
    m_ContestCompetitor->OnComplete = [] { EnterMap(); };
    StartRoutine(ResultRoutine());
}

eng::Routine PhotoContestControl::ResultRoutine() {
    const int32_t season = m_GLDConrol->LevelUnit().CurrSeason();
    InFirstFailedGuide = m_RoleModule->ContestSaveData().IsInFirstFailed();
    m_ContestCompetitor->SetVoteResult(m_VoteResult);
    co_yield m_ContestCompetitor->PlayResultScore();
    if (!failed_) {
        eng::Console::LogError("PhotoContestControl->ResultRoutine: the board decided nothing!");
        EnterMap();
        co_return;
    }
    if (*failed_) {
        co_yield eng::Seconds{kGameOverDelaySeconds};
        ContestResultPopup::CreateGameOver();
    } else if (m_GLDConrol->LevelUnit().CurrSeason() > season) {
        ContestTrophyPopup::Create();
    } else {
        EnterMap();
    }
}

void PhotoContestControl::Save(bool failed) {
    if (failed_) return;
    failed_ = failed;
    ContestSaveData& save = m_RoleModule->ContestSaveData();
    GLDControl& rules = *m_GLDConrol;
    GLDLevelUnit& level = rules.LevelUnit();
    // The rules state and the role record are written together or not at all.
    std::optional<data::SaveBatch> batch;
    if (gameDB_) batch.emplace(*gameDB_);
    save.SetContestFailed(failed);
    if (InFirstFailedGuide) save.SetFirstFailedFinished();
    rules.SaveMultiStateBegin();
    if (failed) {
        save.showRank = false;
        save.Init();
        save.SetFirstFailedFinished();
        level.ResetSeason();
    } else {
        RecordWin();
    }
    m_RoleModule->ContestGoPhoto = false;
    save.contestMode = ContestMode::Contest;
    rules.StylingUnit().CleanProgress();
    rules.ContestUnit().CompleteShow();
    rules.SaveMultiStateEnd();
    if (failed || level.IsSeasonChanged()) m_RoleModule->RankData().Init();
    m_RoleModule->SetLikes(m_VoteResult.PlayerVotes);
    const bool roleSaved = m_RoleModule->SaveState();
    saved_ = roleSaved && (!batch || batch->Close());
    if (!saved_)
        eng::Console::LogError(
            "PhotoContestControl->Save: the photo contest's result was not saved!");
}

void PhotoContestControl::RecordWin() {
    ContestSaveData& save = m_RoleModule->ContestSaveData();
    GLDLevelUnit& level = m_GLDConrol->LevelUnit();
    const int32_t season = level.CurrSeason();
    level.LevelUp();
    save.showRank = true;
    m_RoleModule->RankData().UpdateCompetitorList();
    if (level.CurrSeason() > season) m_RoleModule->TrophyData().Add();
    GameCenterData& achievements = GameCenterData::Instance();
    achievements.AddUserData(GameCenterData::KEY_SUPERSTAR, m_RoleModule->RankData().GetTopCount());
    achievements.AddRoleBehavior(GameCenterData::KEY_SAVEYOURSELF);
    if (level.IsSeasonChanged()) achievements.AddRoleBehavior(GameCenterData::KEY_WINNER);
}

}  // namespace game
