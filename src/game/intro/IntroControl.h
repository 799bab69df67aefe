#pragma once
// The phone cinematic of the scene "Intro", after the guided move (which ends with the contest
// step Dance): three shots (landing, looking at the phone and tapping a message, a cheer) played
// on the phone, the camera rig and the player's gymnast, with their sounds. It ends with
// IntroEndedSignal; the back key ends it, or the move, at any moment with IntroInterruptedSignal.
// The background music pauses for the scene.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "game/contest/show/ContestSceneStep.h"
#include "game/core/GameBackView.h"
#include "game/core/title/IntroSignals.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"

namespace game {

class IntroControl : public GameBackView {
public:
    static constexpr const char* PLAYER_ANIMATOR = "intro_player_animator";
    static constexpr const char* PHONE_TEXT = "phoneText";
    static constexpr const char* PHONE_VIEW = "phoneViewCanvas";
    static constexpr int kShotCount = 3;

    // The camera rig's animator.
    eng::Ref<eng::Animator> m_CameraRig;
    eng::Ref<eng::Animator> m_Phone;
    eng::Ref<eng::SceneObject> m_Root;
    eng::Ref<eng::SceneObject> m_Prop;
    std::shared_ptr<game::IntroEndedSignal> IntroEndedSignal;
    std::shared_ptr<game::IntroInterruptedSignal> IntroInterruptedSignal;
    eng::Ref<role::QuibRoleControl> m_RoleControl;
    eng::Ref<eng::SceneObject> _uiParent;

    template <class V>
    void Fields(V& v) {
        v("m_CameraRig", m_CameraRig);
        v("m_Phone", m_Phone);
        v("m_Root", m_Root);
        v("m_Prop", m_Prop);
        v("_uiParent", _uiParent);
    }
    template <class I>
    void Inject(I& in) {
        GameBackView::Inject(in);
        in(IntroEndedSignal);
        in(IntroInterruptedSignal);
        in(m_RoleControl);
    }

    void OnStarted() override;

    static std::string ShotName(int shot);
    // Owned by the world; null once gone.
    eng::SceneObject* PhoneText() const { return _phoneText.Get(); }

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnBackButtonClick() override;

private:
    // Every step but Dance is ignored.
    void PlayIntro(ContestSceneStep step);
    eng::Routine Play();
    eng::Routine PlaySound(int shot);
    eng::Routine PlayPhone();
    eng::Routine LoadPhoneView();
    eng::Routine WaitForRole(std::string state);
    void ScrollPhoneScreen(eng::Vector2 offset);

    eng::Ref<role::QuibRoleEntity> m_role;
    eng::Ref<eng::SceneObject> _phoneText;
};

}  // namespace game
