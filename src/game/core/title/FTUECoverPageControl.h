#pragma once
// The title's first-run flow: role select while its step is open, then the opening cinematic
// (by a code click of the title's replay button) while the step Intro is open, then the end of
// the flow. Each finished part is recorded at once, so an interrupted flow resumes at the first
// open step on the next run.
#include <memory>

#include "engine/Ref.h"
#include "game/core/common/FTUESignals.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/title/IntroSignals.h"
#include "game/core/title/RoleSelectPopupControl.h"
#include "kit/core/KitSignals.h"
#include "presentation/views/GameView.h"

namespace game {

class FTUECoverPageControl : public presentation::GameView {
public:
    static constexpr const char* ROLE_SELECT_POPUP = "RoleSelectPopup";

    std::shared_ptr<FTUEStartSceneFlowSignal> StartSceneFlowSignal;
    std::shared_ptr<FTUESceneFlowEndedSignal> SceneFlowEndedSignal;
    eng::Ref<game::GLDControl> GLDControl;
    std::shared_ptr<game::IntroCleanedSignal> IntroCleanedSignal;
    std::shared_ptr<kit::QuibUIButtonTriggerClickSignal> ButtonTriggerClickSignal;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(StartSceneFlowSignal);
        in(SceneFlowEndedSignal);
        in(GLDControl);
        in(IntroCleanedSignal);
        in(ButtonTriggerClickSignal);
    }

    void OnDestroyed() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnStartSceneFlow() { StartFlow(); }
    void StartFlow();
    void ShowRoleSelectPopup();
    void OnRoleSelectFinished();
    void TriggerButton(kit::QuibUIButtonID buttonID);
    void OnIntroCleaned();
    void EndFlow();
    void CleanRoleSelectPopup();

    bool _introPlaying = false;
    eng::Ref<RoleSelectPopupControl> _roleSelectPopup;
};

}  // namespace game
