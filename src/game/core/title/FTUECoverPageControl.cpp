/*
 * Drives the first run as a loop around StartFlow, which looks for the first open step each time
 * it is called. A finished part marks its step and calls StartFlow again, until both steps are
 * completed and the end signal goes out, which CoverPageSceneManager answers by entering play.
 */
#include "game/core/title/FTUECoverPageControl.h"

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "kit/core/QuibMainHolder.h"

namespace game {

void FTUECoverPageControl::AddListeners() {
    GameView::AddListeners();
    StartSceneFlowSignal->AddListener(this, &FTUECoverPageControl::OnStartSceneFlow);
    IntroCleanedSignal->AddListener(this, &FTUECoverPageControl::OnIntroCleaned);
}

void FTUECoverPageControl::RemoveListeners() {
    StartSceneFlowSignal->RemoveListeners(this);
    IntroCleanedSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void FTUECoverPageControl::StartFlow() {
    GLDFTUEUnit& ftue = GLDControl->FTUEUnit();
    if (!ftue.IsStepCompleted(GLDFTUEStepId::RoleSelect)) {
        ShowRoleSelectPopup();
        return;
    }
    if (ftue.IsStepCompleted(GLDFTUEStepId::Intro)) {
        EndFlow();
        return;
    }
    // Set before the click, so that OnIntroCleaned knows the flow is waiting.
    _introPlaying = true;
    TriggerButton(kit::QuibUIButtonID::CoverPage_Intro);
}

void FTUECoverPageControl::ShowRoleSelectPopup() {
    if (_roleSelectPopup) return;
    _roleSelectPopup = kit::QuibMainHolder::ShowPopup<RoleSelectPopupControl>(
        ROLE_SELECT_POPUP, kernel::IModalMaskType::NonMasked);
    if (!_roleSelectPopup) {
        // Without a popup the flow goes on as after a close without a pick.
        eng::Console::LogError(
            "FTUECoverPageControl->ShowRoleSelectPopup: the role select popup cannot open!");
        OnRoleSelectFinished();
        return;
    }
    // The popup's callback may run after this control is gone, so it checks a Ref and not a bare
    // this.
    const eng::Ref<FTUECoverPageControl> self = this;
    _roleSelectPopup->onClose = [self] {
        if (self) self->OnRoleSelectFinished();
    };
}

void FTUECoverPageControl::OnRoleSelectFinished() {
    // The step is completed first; otherwise StartFlow would find it open and show the popup
    // again.
    GLDControl->FTUEUnit().CompleteStep(GLDFTUEStepId::RoleSelect);
    StartFlow();
}

void FTUECoverPageControl::TriggerButton(kit::QuibUIButtonID buttonID) {
    ButtonTriggerClickSignal->Dispatch(kit::QuibUIButtonIDProperty(buttonID));
}

void FTUECoverPageControl::OnIntroCleaned() {
    GLDControl->FTUEUnit().CompleteStep(GLDFTUEStepId::Intro);
    // The step counts as done however the cinematic was opened, but the flow moves on just when it
    // had started the cinematic itself.
    if (!_introPlaying) return;
    _introPlaying = false;
    StartFlow();
}

void FTUECoverPageControl::EndFlow() { SceneFlowEndedSignal->Dispatch(); }

void FTUECoverPageControl::CleanRoleSelectPopup() {
    if (_roleSelectPopup) eng::SceneObject::Destroy(_roleSelectPopup->Owner());
    _roleSelectPopup.Reset();
}

void FTUECoverPageControl::OnDestroyed() {
    CleanRoleSelectPopup();
    GameView::OnDestroyed();
}

}  // namespace game
