#pragma once
// The show's dance: the role, the contest type's prop and its camera rig play the chosen moves
// one after another. At each key frame of a move ("AnimationPlay") time slows to 0.08 and a
// gesture prompt opens; a fully traced prompt brings time back to 1, and every third in a row
// plays a scene effect recorded for the replay; a missed prompt plays a lose clip and the judges'
// reaction, then the move resumes where it was. After the last move the view tears itself down
// and reports the step Dance. The same view poses everything for the show's pose picture first.
//
// A key frame whose gesture id names no prompt (an empty list for the level, or an id the prompt
// view refuses) keeps full speed and opens nothing, warned once per show. Teardown runs once and
// always leaves time at full speed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"
#include "game/contest/dance/DrawAnimationEvent.h"
#include "game/contest/dance/DrawConfigData.h"
#include "game/contest/dance/DrawGesturesTip.h"
#include "game/contest/dance/DrawTip.h"
#include "game/contest/show/ContestData.h"
#include "game/contest/stage/ContestNPCControl.h"
#include "game/contest/stage/ContestProcessControl.h"
#include "game/contest/stage/ContestReadyControl.h"
#include "game/core/GameTypes.h"
#include "game/core/common/CameraFollow.h"
#include "game/core/rules/GLDControl.h"
#include "kit/base/QuibRandomIdGenerator.h"
#include "kit/core/KitSignals.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "presentation/views/GameView.h"

namespace game {

class DanceControl : public presentation::GameView {
public:
    static constexpr float kPromptTimeScale = 0.08f;
    static constexpr float kMissPauseSeconds = 0.2f;
    static constexpr int kSuccessesPerEffect = 3;
    static constexpr int kEffectCount = 4;
    static constexpr int kLoseVariants = 2;
    static constexpr float kShotMinTime = 0.2f;
    static constexpr float kShotMaxTime = 0.8f;
    static constexpr const char* kPauseKey = "contest_pause";
    static constexpr const char* kUIDance = "UI_Dance";
    static constexpr const char* kUIDanceGuide = "UI_Dance_Guide";
    static constexpr const char* kEmptyState = "empty";
    static constexpr const char* kPromptStream = "contest.prompts";

    eng::Ref<role::QuibRoleEntity> role;
    eng::Ref<eng::Animator> m_PropAnimator;
    eng::Ref<CameraFollow> m_CameraFollow;
    int m_Index = 0;
    eng::Ref<eng::SceneObject> m_UIRoot;
    eng::Ref<ContestProcessControl> m_ProcessControl;
    eng::Ref<ContestReadyControl> m_ReadyControl;
    ContestType m_ContestType = ContestType::Flexibility;
    eng::Ref<DrawAnimationEvent> m_DrawEvent;
    eng::Ref<DrawTip> m_DrawTip;
    eng::Ref<eng::SceneObject> m_UIParent;
    eng::Ref<ContestNPCControl> m_NPCControl;
    eng::Ref<DrawGesturesTip> m_GesturesTip;
    eng::Ref<role::QuibRoleControl> m_RoleControl;
    std::shared_ptr<ContestData> m_ContestData;
    std::shared_ptr<kit::QuibUIButtonClickSignal> buttonClickSignal;
    eng::Ref<GLDControl> m_GLDConrol;
    std::shared_ptr<kit::QuibPopupClosedSignal> PopupClosedSignal;
    int m_SuccessCount = 0;
    DrawConfigData m_ConfigData;
    bool m_IsStarted = false;
    std::vector<int32_t> m_EnableGestures;
    // The show's own draws, so that its prompts stay the same whatever else a run drew before;
    // made with the pool, which draws from it.
    std::optional<eng::RandomStream> promptRandom_;
    // Made at the first key frame of the show.
    std::optional<kit::QuibRandomIdGenerator> m_RandomPool;
    bool m_HaveCleared = false;

    template <class V>
    void Fields(V& v) {
        v("m_UIParent", m_UIParent);
        v("m_NPCControl", m_NPCControl);
        v("m_GesturesTip", m_GesturesTip);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_RoleControl);
        in(m_ContestData);
        in(buttonClickSignal);
        in(m_GLDConrol);
        in(PopupClosedSignal);
    }

    // Called by the scene flow in this order.
    void Init();
    // The rig drives this camera (the screenshot's) in place of the main camera.
    void SetShotCamera(eng::Camera* camera);
    void SetStateScreenShot();
    void ShotClear();
    void AddClipEvent();
    void Play();
    // Once; later calls do nothing.
    void Clear();
    // Takes a dance off the role's animation: its callbacks, the key-frame events of its
    // controller's clips (the clips are shared with every user of the controller) and the
    // controller itself. The opening's guided move lets its gymnast go the same way.
    static void ReleaseRole(kit::QBCharacterAnimation& animation);

    void OnStarted() override;
    void OnAppFocus(bool focused) override;
    void OnDestroyed() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void LoadProp();
    void InitRole();
    eng::Routine ReadyPlay();
    void PlayAnimation(float normalizedTime);
    void OnAnimationFinish(const kit::QBCharacterAnimation::Request& request);
    void StopProp();
    void Complete();
    // The next id of the show's possible gestures, none repeated within a pass; 0 without any.
    int32_t GetGesturesIndex();
    void PlayAnimationEvent();
    void OnMiss();
    eng::Routine PlayMiss();
    void OnDrawSuccess(eng::Vector3 position, bool complete);
    void PlaySceneEffect();
    void OnButtonClick(kit::QuibUINormalButton* button);
    void OnPopupClose(const std::string& key);

    // The prompt signals are heard in every scene; only a show under way answers them.
    bool Dancing() const;
    // Both are owned by the world, as the role's; found on each call, null without her.
    kit::QBCharacterAnimation* RoleAnimation() const;
    eng::Animator* RoleAnimator() const;
    // A move of m_ContestData, which this control keeps; null past the list.
    const ContestStepData* CurrentStep() const;
    // Prop and role, with everything under them, onto the render layer.
    void SetShowLayer(GameLayerID layer);
    void MakeCamera();

    bool refusedGestureWarned_ = false;
};

}  // namespace game
