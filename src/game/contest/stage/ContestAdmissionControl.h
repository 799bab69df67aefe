#pragma once
// The walk-in: the gymnast walks her route onto the stage while the camera rides its path, then
// stands by while the camera cuts to one pose and glides to another; ends with
// ContestStepSingal(Admission) and removes itself.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"
#include "presentation/views/GameView.h"

namespace game {

class ContestAdmissionControl : public presentation::GameView {
public:
    static constexpr const char* kTemplatePath = "contest_admission";
    static constexpr const char* kRoleController = "animator_admission_player";
    static constexpr const char* kStandbyState = "admission_standby";
    static constexpr float kHoldSeconds = 1;
    static constexpr float kGlideSeconds = 0.6f;

    eng::Ref<eng::Animator> m_AnimatorCamera;
    eng::Ref<eng::Animator> m_AnimatorRoute;
    eng::Ref<eng::SceneObject> m_PosCamera02;
    eng::Ref<eng::SceneObject> m_PosCamera03;
    eng::Ref<eng::SceneObject> m_CamMove;
    eng::Ref<eng::SceneObject> m_CamFocus;
    bool m_InPlay = false;
    eng::Ref<eng::Camera> m_MainCamera;
    eng::Ref<role::QuibRoleControl> m_RoleControl;
    eng::Ref<role::QuibRoleEntity> m_Role;

    template <class V>
    void Fields(V& v) {
        v("m_AnimatorCamera", m_AnimatorCamera);
        v("m_AnimatorRoute", m_AnimatorRoute);
        v("m_PosCamera02", m_PosCamera02);
        v("m_PosCamera03", m_PosCamera03);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_RoleControl);
    }

    // Owned by the world, as a root object; null without the template.
    static ContestAdmissionControl* Create();
    // The role standing by in the walk-in's controller; left as she is when her controller is
    // already that one, so a standby that plays is not restarted.
    static void StandByRole(role::QuibRoleEntity* role);

    void OnStarted() override;
    void Tick() override;

private:
    eng::Routine Play();
};

}  // namespace game
