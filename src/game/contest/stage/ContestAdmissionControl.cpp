/*
 * Runs the walk-in as one routine, started in OnStarted, while Tick moves the camera and the role
 * each frame from the animated rig and route. The two share m_InPlay: while it is true Tick owns
 * both positions, and the routine clears it before it places the camera itself. After two holds
 * the routine reports the step and destroys its owner.
 */
#include "game/contest/stage/ContestAdmissionControl.h"

#include <memory>
#include <string>

#include "engine/anim/RuntimeController.h"
#include "game/contest/show/ContestSignals.h"
#include "game/contest/stage/CameraPose.h"
#include "game/core/common/CameraFollow.h"
#include "kit/audio/QuibAudio.h"
#include "kit/resources/QuibLoad.h"
#include "kit/tools/QBAnimationData.h"

namespace game {

ContestAdmissionControl* ContestAdmissionControl::Create() {
    return kit::QuibLoad::Instantiate<ContestAdmissionControl>(kTemplatePath, nullptr,
                                                               kit::QuibLoad::TransStayOption::Non);
}

void ContestAdmissionControl::StandByRole(role::QuibRoleEntity* role) {
    kit::QBCharacterAnimation* animation = role ? role->Animation() : nullptr;
    eng::Animator* animator = animation ? animation->Animator() : nullptr;
    // The controller's name is searched for kRoleController rather than compared, so a longer name
    // that contains it counts as already set.
    if (!animator || (animator->Controller() &&
                      animator->Controller()->Name().find(kRoleController) != std::string::npos))
        return;
    animation->SetAnimatorController(kRoleController);
    animation->Play(kStandbyState);
}

void ContestAdmissionControl::OnStarted() {
    GameView::OnStarted();
    StartRoutine(Play());
}

eng::Routine ContestAdmissionControl::Play() {
    if (m_AnimatorCamera) CameraFollow::FindRigNodes(*m_AnimatorCamera, m_CamMove, m_CamFocus);
    m_Role = m_RoleControl ? m_RoleControl->CurRole() : nullptr;
    // Shown first: her animation player lives on an active animator only.
    if (m_Role) m_Role->Owner()->SetActive(true);
    kit::QBCharacterAnimation* animation = m_Role ? m_Role->Animation() : nullptr;
    if (animation) animation->SetAnimatorController(kRoleController);
    if (m_AnimatorCamera) m_AnimatorCamera->Play("admission_01");
    if (m_AnimatorRoute) m_AnimatorRoute->Play("admission_01");
    m_MainCamera = eng::Camera::Main();
    // Set only after the role, the rig nodes and the camera have been looked up, because Tick
    // reads them all from here on.
    m_InPlay = true;
    kit::QuibAudio::PlayOnTarget(Owner(), "contest/player_stage_steps");
    // This wait is the length of the walk. Without an animation it is skipped, so m_InPlay is
    // cleared in the same step and the camera goes straight to its first pose.
    if (animation)
        co_yield animation->StartPlay(
            std::make_shared<kit::QBAnimationData>("admission_walk", "", eng::WrapMode::Once));

    kit::QuibAudio::StopOnTarget(Owner());
    if (animation)
        animation->Play(
            std::make_shared<kit::QBAnimationData>(kStandbyState, "", eng::WrapMode::Loop));
    // Must come before the camera is placed: with the flag still set, the next Tick would put the
    // camera back on the rig and undo the cut.
    m_InPlay = false;
    eng::SceneObject* camera = m_MainCamera ? m_MainCamera->Owner() : nullptr;
    if (camera && m_PosCamera02) CameraPose::Place(*camera, *m_PosCamera02);
    co_yield eng::Seconds{kHoldSeconds};

    if (camera && m_PosCamera03)
        CameraPose::Glide(*camera, *m_PosCamera03, kGlideSeconds, tween::Ease::InOutSine);
    // The hold counts from the start of the glide, so with 0.6 s of glide in a hold of 1 s the
    // camera rests for 0.4 s before the step ends.
    co_yield eng::Seconds{kHoldSeconds};

    m_InPlay = false;
    ContestSignals::ContestStepSingal().Dispatch(ContestSceneStep::Admission);
    eng::SceneObject::Destroy(Owner());
}

void ContestAdmissionControl::Tick() {
    if (!m_InPlay) return;
    CameraFollow::FollowRig(m_MainCamera.Get(), m_CamMove.Get(), m_CamFocus.Get());
    // Only the position is taken from the route object; her rotation is not touched here.
    if (m_Role && m_AnimatorRoute)
        m_Role->Owner()->GetTransform().SetPosition(
            m_AnimatorRoute->Owner()->GetTransform().Position());
}

}  // namespace game
