/*
 * Runs the title screen through three flags. _isInited lets button clicks through once the loading
 * bar is done, _isGamePlayStarted makes the start button act once, and _ftueInProgress decides
 * whether EnterGamePlay starts the first-run flow or goes to the map. The flow and the cinematic
 * answer through signals, and the waits for hiding and unloading run as routines that continue in
 * a callback.
 */
#include "game/core/title/CoverPageSceneManager.h"

#include <algorithm>

#include "engine/SceneManager.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "kernel/interfaces/IGcGpgsService.h"
#include "kit/base/QuibWait.h"
#include "kit/core/QuibMainHolder.h"

namespace game {

using kit::QuibSceneID;

void CoverPageSceneManager::OnStarted() {
    GameGenericSceneBase::OnStarted();
    // With no loading effect there is no bar to wait for, so the title opens at once in that case
    // too.
    if ((GlobalData && GlobalData->FrontSceneID() != QuibSceneID::None) || !_loadingEffect) {
        InitCoverPage();
        return;
    }
    _loadingEffect->Owner()->SetActive(true);
    _loadingEffect->StartRoutine(_loadingEffect->TransitionIn([this] { InitCoverPage(); }));
}

void CoverPageSceneManager::InitCoverPage() {
    if (_isInited) return;
    _isInited = true;
    if (_loadingEffect) _loadingEffect->Owner()->SetActive(false);
    kernel::IGcGpgsService::Current().ShowAgeGatePopup();
}

void CoverPageSceneManager::AddListeners() {
    GameGenericSceneBase::AddListeners();
    IntroEndedSignal->AddListener(this, &CoverPageSceneManager::OnIntroEnded);
    IntroInterruptedSignal->AddListener(this, &CoverPageSceneManager::OnIntroInterrupted);
    FTUESceneFlowEndedSignal->AddListener(this, &CoverPageSceneManager::OnFTUESceneFlowEnded);
}

void CoverPageSceneManager::RemoveListeners() {
    IntroEndedSignal->RemoveListeners(this);
    IntroInterruptedSignal->RemoveListeners(this);
    FTUESceneFlowEndedSignal->RemoveListeners(this);
    GameGenericSceneBase::RemoveListeners();
}

void CoverPageSceneManager::OnLoadingFinished() {
    GameGenericSceneBase::OnLoadingFinished();
    InitFTUESceneFlow();
}

// The flag is read once, when loading has finished, and later cleared by the end of the flow.
// Without a rules engine the first run counts as over.
void CoverPageSceneManager::InitFTUESceneFlow() {
    _ftueInProgress = gldControl && !gldControl->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Intro);
}

void CoverPageSceneManager::OnButtonClickWithButtonId(kit::QuibUINormalButton* button,
                                                      kit::QuibUIButtonID buttonID) {
    if (!_isInited) return;
    GameGenericSceneBase::OnButtonClickWithButtonId(button, buttonID);
    if (buttonID == kit::QuibUIButtonID::CoverPage_Start) {
        StartGamePlay();
    } else if (buttonID == kit::QuibUIButtonID::CoverPage_Intro) {
        ShowIntro();
    }
}

void CoverPageSceneManager::StartGamePlay() {
    if (_isGamePlayStarted) return;
    _isGamePlayStarted = true;
    float hideTime = 0;
    for (const eng::Ref<kit::QuibTweenShowOrHide>& entity : _entities) {
        if (!entity) continue;
        entity->Hide();
        // The wait lasts as long as the slowest element: show times of 0.3 and 0.5 give 0.5, and
        // an empty list gives 0.
        hideTime = std::max(hideTime, entity->showTime);
    }
    StartRoutine(kit::QuibWait::WaitForTime(hideTime, [this] { EnterGamePlay(); }));
}

void CoverPageSceneManager::EnterGamePlay() {
    if (_ftueInProgress) {
        StartFTUESceneFlow();
        return;
    }
    // This static flag outlives the scene's manager, so a return to the title does not send the
    // signal again.
    if (!kit::QuibGlobalData::m_GamePlayIsStarted) {
        kit::QuibGlobalData::m_GamePlayIsStarted = true;
        YoxaSessionStartSignal->Dispatch();
    }
    kit::QuibMainHolder::EnterScene(QuibSceneID::Map);
}

void CoverPageSceneManager::StartFTUESceneFlow() { FTUEStartSceneFlowSignal->Dispatch(); }

void CoverPageSceneManager::ShowIntro() {
    eng::SceneManager::LoadScene(INTRO_SCENE, eng::LoadSceneMode::Additive);
}

// endAction waits for the unload to finish, so the next step starts with the scene Intro gone.
void CoverPageSceneManager::CleanIntro(std::function<void()> endAction) {
    StartRoutine(kit::QuibWait::WaitForYield(
        eng::WaitValue(eng::SceneManager::UnloadSceneAsync(INTRO_SCENE)), std::move(endAction)));
}

void CoverPageSceneManager::OnIntroEnded() {
    CleanIntro([this] { OnIntroCleaned(); });
}

void CoverPageSceneManager::OnIntroCleaned() {
    // Calling EnterGamePlay in the first run would start the flow afresh; the signal lets
    // FTUECoverPageControl record the step and carry on.
    if (_ftueInProgress) {
        IntroCleanedSignal->Dispatch();
    } else {
        EnterGamePlay();
    }
}

void CoverPageSceneManager::OnIntroInterrupted() {
    CleanIntro([this] { InterruptGamePlay(); });
}

void CoverPageSceneManager::InterruptGamePlay() {
    // With no back scene on the title this quits; the step Intro stays open for the next launch.
    if (_ftueInProgress) QuibGenericSceneBase::OnBackButtonPress();
}

void CoverPageSceneManager::OnFTUESceneFlowEnded() {
    // Cleared before EnterGamePlay, which would otherwise start the flow again instead of entering
    // the map.
    _ftueInProgress = false;
    EnterGamePlay();
}

}  // namespace game
