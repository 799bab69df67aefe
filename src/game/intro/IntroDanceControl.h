#pragma once
// The guided first routine of the scene "Intro", before the phone cinematic: the player's
// gymnast performs the first trapeze move; at each of its two key frames the game slows down, the
// prompt (in intro mode) shows a shape, freezes the game and the finger traces the shape until
// the player does. When the move has played to its end the routine clears up and starts the
// cinematic (the contest step Dance). Without a current role it completes at once.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"
#include "game/contest/dance/DrawAnimationEvent.h"
#include "game/contest/dance/DrawConfigData.h"
#include "game/contest/dance/DrawGesturesTip.h"
#include "game/core/ContestStepData.h"
#include "game/core/GameTypes.h"
#include "game/core/common/CameraFollow.h"
#include "game/intro/IntroGuide.h"
#include "kit/core/KitSignals.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "presentation/views/GameView.h"

namespace game {

class IntroDanceControl : public presentation::GameView {
public:
    static constexpr const char* UI_PATH = "UI_Intro_Dance";
    static constexpr const char* MESSAGE_SOUND = "contest/sms_massage_sfx";
    static constexpr float kMessageSoundDelay = 2.2f;

    eng::Ref<eng::SceneObject> m_UIParent;
    eng::Ref<eng::SceneObject> m_DanceRoot;
    eng::Ref<DrawGesturesTip> m_GesturesTip;
    eng::Ref<eng::Camera> m_MainCamera;
    eng::Ref<eng::Camera> m_UICamera;
    eng::Ref<IntroGuide> m_Guide;
    eng::Ref<role::QuibRoleControl> m_RoleControl;
    std::shared_ptr<kit::QuibUIButtonClickSignal> buttonClickSignal;

    template <class V>
    void Fields(V& v) {
        v("m_UIParent", m_UIParent);
        v("m_DanceRoot", m_DanceRoot);
        v("m_GesturesTip", m_GesturesTip);
        v("m_MainCamera", m_MainCamera);
        v("m_UICamera", m_UICamera);
        v("m_Guide", m_Guide);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_RoleControl);
        in(buttonClickSignal);
    }

    void OnStarted() override;
    void OnDestroyed() override;

    int SuccessCount() const { return m_SuccessCount; }
    // Owned by the world; null once gone.
    eng::SceneObject* UIRoot() const { return m_UIRoot.Get(); }

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Init();
    void LoadProp();
    void InitRole();
    void AddClipEvent();
    void Play();
    void PlayAnimation();
    void StopProp();
    // The key-frame event of the move's clip.
    void PlayAnimationEvent();
    void PlayGuide();
    void OnDrawSuccess(eng::Vector3 position, bool complete);
    void OnMiss();
    eng::Routine PlayMiss();
    void OnAnimationFinish(const kit::QBCharacterAnimation::Request& animationData);
    void OnButtonClick(kit::QuibUINormalButton* button);
    void Complete();
    void Clear();
    // Owned by the world, as a component of the role; null without her.
    kit::QBCharacterAnimation* RoleAnimation() const;

    eng::Ref<role::QuibRoleEntity> m_Role;
    eng::Ref<eng::Animator> m_PropAnimator;
    eng::Ref<CameraFollow> m_CameraFollow;
    int m_Index = 0;
    eng::Ref<eng::SceneObject> m_UIRoot;
    ContestType m_ContestType = ContestType::Trapze;
    int m_TipIndex = 0;
    std::vector<int> m_TipList;
    eng::Ref<DrawAnimationEvent> m_DrawEvent;
    std::vector<ContestStepData> m_StepDataList;
    int m_SuccessCount = 0;
    DrawConfigData m_ConfigData;
};

}  // namespace game
