#include "game/contest/show/DecidedShow.h"

#include "data/models/SaveBatch.h"
#include "game/core/common/GameCenterData.h"
#include "game/core/rules/GLDContestUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/rules/GLDStylingUnit.h"

namespace game {

bool DecidedShow::Save(GameRoleModule& role, GLDControl& rules, data::IGameDB& db) const {
    // The one place where the show's batch is committed: every write below is held until Close.
    data::SaveBatch batch(db);
    ContestSaveData& progress = role.ContestSaveData();
    if (replay) role.ReplayData().AddContestReplayData(&*replay);
    progress.SetContestFailed(failed);
    if (firstFailedTrial) progress.SetFirstFailedFinished();
    rules.SaveMultiStateBegin();
    if (failed)
        SaveFailure(role, rules);
    else
        SaveWin(role, rules);
    if (settlesPhotoChoice) {
        role.ContestGoPhoto = false;
        progress.contestMode = ContestMode::Contest;
    }
    // The styling stars that opened this show are spent, won or lost.
    rules.StylingUnit().CleanProgress();
    rules.ContestUnit().CompleteShow();
    // A new season has a fresh ladder; an elimination's loss always starts one.
    if (rules.LevelUnit().IsSeasonChanged()) role.RankData().Init();
    if (playerVotes) role.SetLikes(*playerVotes);
    const bool roleHeld = role.SaveState();
    rules.SaveMultiStateEnd();
    // A role record that could not be held must not leave the rules state written alone.
    if (!roleHeld) batch.Cancel();
    return batch.Close() && roleHeld;
}

void DecidedShow::SaveFailure(GameRoleModule& role, GLDControl& rules) const {
    ContestSaveData& progress = role.ContestSaveData();
    progress.showRank = false;
    if (!elimination) return;
    progress.Init();
    progress.SetFirstFailedFinished();
    rules.LevelUnit().ResetSeason();
}

void DecidedShow::SaveWin(GameRoleModule& role, GLDControl& rules) const {
    GLDLevelUnit& level = rules.LevelUnit();
    const int32_t season = level.CurrSeason();
    level.LevelUp();
    role.ContestSaveData().showRank = true;
    ::game::RankData& ranks = role.RankData();
    ranks.UpdateCompetitorList();
    GameCenterData& achievements = GameCenterData::Instance();
    achievements.AddUserData(GameCenterData::KEY_SUPERSTAR, ranks.GetTopCount());
    if (elimination) achievements.AddRoleBehavior(GameCenterData::KEY_SAVEYOURSELF);
    if (level.IsSeasonChanged()) achievements.AddRoleBehavior(GameCenterData::KEY_WINNER);
    if (level.CurrSeason() > season) role.TrophyData().Add();
}

}  // namespace game
