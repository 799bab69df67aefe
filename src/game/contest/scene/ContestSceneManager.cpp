/*
 * Drives one contest show as a state machine. PlayStep sets up a step, that step's view raises the
 * completion signal when it is done, and OnStepComplete looks up the next step and plays it. The
 * last step runs one of two coroutines, picked by the elimination mode, which show the result,
 * save the show and choose the ending. ContestData carries the type, moves, picture and results
 * from step to step, while m_CurStep and showSaved_ decide what the back key may do.
 */
#include "game/contest/scene/ContestSceneManager.h"

#include <algorithm>

#include "engine/Console.h"
#include "game/contest/judging/ContestEliminationTip.h"
#include "game/contest/judging/ContestResultPopup.h"
#include "game/contest/judging/ContestTrophyPopup.h"
#include "game/contest/moves/ContestTypeControl.h"
#include "game/contest/show/ContestSignals.h"
#include "game/contest/show/DecidedShow.h"
#include "game/contest/stage/ContestAdmissionControl.h"
#include "game/contest/stage/ContestPausePopup.h"
#include "game/core/common/GameCenterData.h"
#include "game/core/rules/GLDContestUnit.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/localisation/QuibLocalization.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleShadow.h"

namespace game {

namespace {
using kit::QuibSceneID;
using Step = ContestSceneStep;

// Accepts a null character and one without a shadow, so callers pass on whatever they hold.
void SetShadowShown(role::QuibRoleEntity* character, bool shown) {
    if (!character) return;
    if (role::QuibRoleShadow* shadow = character->Shadow()) shadow->Owner()->SetActive(shown);
}
}  // namespace

void ContestSceneManager::AddListeners() {
    GameGenericSceneBase::AddListeners();
    ContestSignals::ContestStepSingal().AddListener(this, &ContestSceneManager::OnStepComplete);
}

void ContestSceneManager::RemoveListeners() {
    ContestSignals::ContestStepSingal().RemoveListeners(this);
    GameGenericSceneBase::RemoveListeners();
}

// The call at the end has to stay last: it plays the Competitor step, which starts the board
// created here.
void ContestSceneManager::OnStarted() {
    // The base finishes the loading of a scene opened without the kit's switch itself.
    const bool opensItself = GlobalData && GlobalData->CurSceneID() == QuibSceneID::None;
    GameGenericSceneBase::OnStarted();
    SetShadowShown(CurRole.Get(), false);
    // Has to come before the board is created, because its Init below takes the mode from the
    // contest data.
    if (m_RoleModule->ContestSaveData().IsContestFailed()) m_ContestData->SetEliminationMode(true);
    if (m_DanceControl) m_DanceControl->Owner()->SetActive(false);
    m_ContestCompetitor = ContestCompetitor::Create(m_UIRoot.Get());
    if (m_ContestCompetitor) {
        m_ContestCompetitor->Init(m_ContestData->IsEliminationMode());
        // The board's own completion callback leaves for the map; it does not go on to the next
        // step.
        m_ContestCompetitor->OnComplete = [this] { EnterMap(); };
    }
    SetBgShown(true);
    if (m_RaterControl) m_RaterControl->SetCameraStep();
    // A switch without a transition reports its end before the scene's first frame: the show
    // starts now.
    if (!opensItself && !kit::QuibMainHolder::IsSwitchingScene()) OnLoadingFinished();
}

// Undoes the hiding done in OnStarted, so a character that outlives the scene has its shadow
// again.
void ContestSceneManager::OnDestroyed() {
    GameGenericSceneBase::OnDestroyed();
    if (roleControl) SetShadowShown(roleControl->CurRole(), true);
}

void ContestSceneManager::OnLoadingFinished() {
    GameGenericSceneBase::OnLoadingFinished();
    // Entry point of the chain; from here on the completion signals move it forward.
    PlayStep(Step::Competitor);
    // The show is silent until the dance starts its own music.
    kit::QuibAudio::StopBgMusic();
}

// The dance is cleared first, before the base cleans up the character it works with.
void ContestSceneManager::cleanCharacter() {
    if (m_DanceControl) m_DanceControl->Clear();
    GameGenericSceneBase::cleanCharacter();
}

// Searches by position because the enum's numbers do not follow the playing order: Competitor
// gives Admission, and Rater, being last, gives Null.
ContestSceneStep ContestSceneManager::GetNextStep(ContestSceneStep step) {
    const auto it = std::find(m_StepArray.begin(), m_StepArray.end(), step);
    if (it == m_StepArray.end() || it + 1 == m_StepArray.end()) return Step::Null;
    return *(it + 1);
}

// When the last step completes, Null reaches PlayStep, which then only records it and hides the
// background.
void ContestSceneManager::OnStepComplete(const ContestSceneStep& step) {
    PlayStep(GetNextStep(step));
}

void ContestSceneManager::SetBgShown(bool shown) {
    if (m_BgRoot) m_BgRoot->SetActive(shown);
}

void ContestSceneManager::ShowRoleIcon(bool shown) {
    if (m_RoleIcon) m_RoleIcon->SetActive(shown);
}

// Records the step before setting anything up, since the back key and StepBackType both decide by
// m_CurStep.
void ContestSceneManager::PlayStep(ContestSceneStep step) {
    m_CurStep = step;
    // Hidden by default at each change; Competitor, SelectStep and ScreenShot switch it on again
    // below, so a new step that needs the background must do the same.
    SetBgShown(false);
    switch (step) {
        case Step::Competitor:
            if (m_RaterControl) m_RaterControl->SetCameraStep();
            SetBgShown(true);
            // On the board itself: its skip stops the introduction with its other routines.
            if (m_ContestCompetitor) m_ContestCompetitor->StartShow();
            break;
        case Step::Admission:
            kit::QuibAudio::PlayOnTarget(Owner(), "contest/crowd_cheering");
            ContestAdmissionControl::Create();
            break;
        case Step::SelectType:
            ShowRoleIcon(true);
            if (m_RaterControl) {
                m_RaterControl->NpcControl()->PlayPose();
                m_RaterControl->PlayRolePose();
                m_RaterControl->SetCameraType();
            }
            // In elimination mode the player is asked first, unless the saved mode is already
            // Contest. Choosing the photo leaves for the map, and the type choice is created only
            // on the other answer.
            if (m_ContestData->IsEliminationMode() &&
                m_RoleModule->ContestSaveData().contestMode != ContestMode::Contest) {
                // The choice saves the mode itself.
                ContestEliminationTip::Create(m_UIRoot.Get(), [this](bool goPhoto) {
                    if (goPhoto) {
                        EnterMap();
                        return;
                    }
                    if (m_RaterControl) m_RaterControl->SetCameraType();
                    CreateTypeControl();
                });
            } else {
                CreateTypeControl();
            }
            break;
        case Step::SelectStep:
            ShowRoleIcon(true);
            if (m_RaterControl) {
                m_RaterControl->NpcControl()->PlayStandby();
                m_RaterControl->StopRolePose();
                m_RaterControl->SetCameraStep();
            }
            SetBgShown(true);
            // Until the Contest step of the FTUE unit is completed, the guided form of the move
            // choice is created instead of the plain one.
            m_SetpControl = gldControl->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Contest)
                                ? ContestStepControl::Create(m_UIRoot.Get())
                                : ContestStepControl::CreateGuide(m_UIRoot.Get());
            break;
        case Step::ScreenShot:
            ShowRoleIcon(false);
            SetBgShown(true);
            if (m_DanceControl && m_ScreenShot) {
                DanceControl* dance = m_DanceControl.Get();
                // Order matters here: the dance is active before Init, and has the shot's cloned
                // camera before it enters its screenshot state.
                dance->Owner()->SetActive(true);
                dance->Init();
                dance->SetShotCamera(m_ScreenShot->CloneCamera());
                dance->SetStateScreenShot();
                // The callback holds its own reference to the dance and tests it when the shot
                // ends, as the dance may be gone by then.
                StartRoutine(m_ScreenShot->PlayShot([dance = m_DanceControl] {
                    if (dance) dance->ShotClear();
                }));
            }
            break;
        case Step::Dance:
            PlayBgMusic();
            if (m_DanceControl) m_DanceControl->Owner()->SetActive(true);
            kit::QuibAudio::PlayOnTarget(Owner(), "contest/start_show_crowd_ambiance", true);
            if (m_RaterControl) {
                // The dance does not start with the step but when the ready routine calls back.
                // The clip events are added before Play, so they are in place from the first frame
                // of the dance.
                StartRoutine(m_RaterControl->PlayDanceReady([dance = m_DanceControl] {
                    if (!dance) return;
                    dance->AddClipEvent();
                    dance->Play();
                }));
            }
            break;
        case Step::Rater:
            if (m_DanceControl) m_DanceControl->Owner()->SetActive(false);
            // The mode picks the kind of rating: votes decide an elimination show, the judges'
            // stars a normal one.
            StartRoutine(m_ContestData->IsEliminationMode() ? PlayRaterElimination() : PlayRater());
            break;
        default:
            break;
    }
}

void ContestSceneManager::CreateTypeControl() { ContestTypeControl::Create(m_UIRoot.Get()); }

void ContestSceneManager::StepBackType() {
    if (m_CurStep != Step::SelectStep) return;
    // The old control is cleared and its reference dropped before the type choice returns; the
    // next pass through SelectStep creates a new one.
    if (m_SetpControl) m_SetpControl->Clear();
    m_SetpControl.Reset();
    PlayStep(Step::SelectType);
}

void ContestSceneManager::EnterMap() {
    // Crowd sounds are played on this object, so they are stopped on it before the switch.
    kit::QuibAudio::StopOnTarget(Owner());
    kit::QuibMainHolder::EnterScene(QuibSceneID::Map);
}

// A type without a case here starts no music, and the silence set in OnLoadingFinished goes on.
void ContestSceneManager::PlayBgMusic() {
    switch (m_ContestData->contestType) {
        case ContestType::Flexibility:
            kit::QuibAudio::PlayBgMusic("bgm/quib_pirouel_show_music_3");
            break;
        case ContestType::Cyrwheel:
            kit::QuibAudio::PlayBgMusic("bgm/quib_pirouel_show_music_2");
            break;
        case ContestType::Trapze:
            kit::QuibAudio::PlayBgMusic("bgm/quib_pirouel_show_music_1");
            break;
        default:
            break;
    }
}

// Back depends on the step: the move choice returns to the type choice, the type choice leaves it
// to the base, and the other steps open the pause popup, the rating only once showSaved_ is set.
void ContestSceneManager::OnBackButtonClick() {
    switch (m_CurStep) {
        case Step::SelectStep:
            StepBackType();
            break;
        case Step::SelectType:
            GameGenericSceneBase::OnBackButtonClick();
            break;
        case Step::Rater:
            // A pause could leave for the map before the show is recorded.
            if (showSaved_) ContestPausePopup::Create();
            break;
        default:
            ContestPausePopup::Create();
            break;
    }
}

void ContestSceneManager::OnButtonClickWithButtonName(kit::QuibUINormalButton* button,
                                                      const std::string& name) {
    GameGenericSceneBase::OnButtonClickWithButtonName(button, name);
    if (name == "contest_step_back") StepBackType();
}

// Rates a normal show: generates both results, plays the stars, saves, then takes one of three
// endings. A lost show asks the player how to go on, a show that leaves the season unchanged
// returns to the map after three seconds, and one that reaches a new season opens the trophy
// popup.
eng::Routine ContestSceneManager::PlayRater() {
    GLDLevelUnit& level = gldControl->LevelUnit();
    // Kept from before the show is saved, since saving can advance the season. Season 3 before and
    // 4 after opens the trophy popup; 3 and 3 goes to the map.
    const int32_t season = level.CurrSeason();
    GLDContestUnit& contest = gldControl->ContestUnit();
    m_ContestData->JudgeResult = contest.GenerateShowJudgeResult();
    m_ContestData->VoteResult = contest.GenerateShowVoteResult(false);
    // Copied into the coroutine, so the reads after the waits do not depend on what the contest
    // data holds by then.
    const GLDContestShowJudgeResult judged = *m_ContestData->JudgeResult;
    if (m_ContestCompetitor) m_ContestCompetitor->SetJudgeResult(judged);
    if (m_RaterControl) co_yield m_RaterControl->PlayRater(judged.GetStarArray());

    if (m_RaterControl) m_RaterControl->SetCameraStep();
    SetBgShown(true);
    // The board decides the show on the way and leaves the outcome here; the show is saved
    // before anything reads the season.
    std::optional<bool> failed;
    if (m_ContestCompetitor) co_yield m_ContestCompetitor->PlayResultStar(failed);
    // An empty value means the board reported no outcome: nothing is saved, and the check below
    // treats the show as not lost.
    if (failed) SaveReplayData(*failed);
    if (judged.PlayerStars == GLDContestShowJudgeResult::JudgeCount)
        GameCenterData::Instance().AddRoleBehavior(GameCenterData::KEY_ALLSTAR);

    if (failed.value_or(false)) {
        SetBgShown(false);
        if (m_ContestCompetitor) eng::SceneObject::Destroy(m_ContestCompetitor->Owner());
        if (m_RaterControl) m_RaterControl->SetCameraType();
        // Cleared and saved before the tip opens, while the tip stores the player's answer itself.
        // On the next visit SelectType asks again unless Contest has been saved by then.
        m_RoleModule->ContestSaveData().contestMode = ContestMode::None;
        (void)m_RoleModule->SaveState();
        ContestEliminationTip::Create(m_UIRoot.Get(), [this](bool goPhoto) {
            if (goPhoto) {
                EnterMap();
                return;
            }
            kit::QuibAudio::StopOnTarget(Owner());
            // Playing on enters the Contest scene again instead of rewinding the steps of this
            // one.
            kit::QuibMainHolder::EnterScene(QuibSceneID::Contest);
        });
        co_return;
    }
    if (level.CurrSeason() <= season) {
        co_yield eng::Seconds{kWinSeconds};
        EnterMap();
        co_return;
    }
    ContestTrophyPopup::Create();
}

// Follows the order of PlayRater, but with votes only and no judge result. A lost show ends in the
// game-over popup after one second, a survived one in the judge's closing words and the map, and a
// new season in the trophy popup.
eng::Routine ContestSceneManager::PlayRaterElimination() {
    GLDLevelUnit& level = gldControl->LevelUnit();
    const int32_t season = level.CurrSeason();
    // Read before the save can change the contest progress. The votes are generated from this
    // value and SaveReplayData passes the same one on, so both agree on whether this is the first
    // failed trial.
    InFirstFailedGuide = m_RoleModule->ContestSaveData().IsInFirstFailed();
    m_ContestData->VoteResult =
        gldControl->ContestUnit().GenerateShowVoteResult(InFirstFailedGuide);
    if (m_ContestCompetitor) m_ContestCompetitor->SetVoteResult(*m_ContestData->VoteResult);
    if (m_RaterControl)
        co_yield m_RaterControl->PlayJudgeSay(kit::QuibLocalization::Get("txt_judge_talk_01"));

    if (m_RaterControl) m_RaterControl->SetCameraStep();
    SetBgShown(true);
    std::optional<bool> failed;
    if (m_ContestCompetitor) co_yield m_ContestCompetitor->PlayResultScore(failed);
    if (failed) SaveReplayData(*failed);

    if (failed.value_or(false)) {
        co_yield eng::Seconds{kGameOverSeconds};
        ContestResultPopup::CreateGameOver();
        co_return;
    }
    if (level.CurrSeason() <= season) {
        SetBgShown(false);
        if (m_RaterControl)
            co_yield m_RaterControl->PlayJudgeSay(kit::QuibLocalization::Get("txt_judge_talk_02"));
        EnterMap();
        co_return;
    }
    ContestTrophyPopup::Create();
}

ContestReplayItemData ContestSceneManager::MakeReplayItem() const {
    ContestReplayItemData item;
    item.type = m_ContestData->contestType;
    // Season and level are still those the show was played at, because SaveReplayData builds this
    // item before it calls Save. A show of season 2 is recorded under 2 even when saving it opens
    // season 3.
    item.season = gldControl->LevelUnit().CurrSeason();
    item.level = gldControl->LevelUnit().CurrLevel();
    item.roleIndex = m_RoleModule->CurRoleIndex();
    item.shotPath = m_ContestData->screenShotPath;
    item.stepDataList = m_ContestData->stepDataList;
    // Without a character or its dress the list stays empty and the rest of the record is still
    // made.
    if (CurRole && CurRole->Dress()) item.dressList = CurRole->Dress()->GetAllDressIds();
    // Cloned, so that later changes to the player's make-up do not alter the recorded show.
    item.makeupData = m_RoleModule->MakeUpData().Clone();
    item.effectDataList = m_ContestData->effectData;
    item.SetRandomTalk();
    return item;
}

void ContestSceneManager::SaveReplayData(bool failed) {
    // Set before the save is tried and kept if it fails, so the back key opens the pause popup
    // again either way.
    showSaved_ = true;
    DecidedShow show;
    show.failed = failed;
    show.elimination = m_ContestData->IsEliminationMode();
    show.firstFailedTrial = InFirstFailedGuide;
    // Has to be filled before Save runs, which moves the progress the item is read from.
    show.replay = MakeReplayItem();
    if (m_ContestData->VoteResult) show.playerVotes = m_ContestData->VoteResult->PlayerVotes;
    // A failed save is logged and not reported to the caller, so the rating routine goes on to its
    // ending.
    if (!show.Save(*m_RoleModule, *gldControl, *gameDB_)) {
        eng::Console::LogError(
            "ContestSceneManager->SaveReplayData: the show could not be saved; the role record "
            "and the rules record are as they were before it");
    }
}

}  // namespace game
