/*
 * Borrows the current role for a preview: Init notes where she stands and moves her to this
 * object, PlayRolePose animates her there, and Clear moves her back and destroys the preview.
 * Without a role these steps are skipped, though the viewport is still set. The render texture is
 * let go through one helper, called from both Clear and OnDestroyed.
 */
#include "game/contest/stage/ContestStepCameraControl.h"

#include "engine/Random.h"
#include "engine/anim/AnimController.h"
#include "engine/anim/Animator.h"
#include "game/core/PaddedNumber.h"
#include "kit/resources/QuibLoad.h"

namespace game {

ContestStepCameraControl* ContestStepCameraControl::Create() {
    return kit::QuibLoad::Instantiate<ContestStepCameraControl>(
        kTemplatePath, nullptr, kit::QuibLoad::TransStayOption::Local);
}

void ContestStepCameraControl::Init(eng::Rect viewportRect) {
    if (m_Camera) m_Camera->rect = viewportRect;
    m_Role = m_RoleControl ? m_RoleControl->CurRole() : nullptr;
    if (!m_Role) return;
    eng::Transform& role = m_Role->Owner()->GetTransform();
    m_Role->Owner()->SetActive(true);
    // Noted before she is moved, because Clear returns her here; a second Init would note the
    // preview's own place instead.
    m_RoleOriginPos = role.Position();
    role.SetPosition(Owner()->GetTransform().Position());
    if (kit::QBCharacterAnimation* animation = m_Role->Animation()) {
        animation->SetAnimatorController(kRoleController);
        animation->SetAnimationData(nullptr);
    }
}

eng::Animator* ContestStepCameraControl::RoleAnimator() const {
    kit::QBCharacterAnimation* animation = m_Role ? m_Role->Animation() : nullptr;
    return animation ? animation->Animator() : nullptr;
}

void ContestStepCameraControl::PlayRolePose() {
    eng::Animator* animator = RoleAnimator();
    if (!animator) return;
    bool posing = false;
    // Without a controller nothing can be playing, so posing stays false and a pose is asked for.
    if (const auto& controller = animator->Controller()) {
        const eng::AnimStateInfo state = animator->CurrentState(0);
        const eng::AnimController& machine = controller->Machine();
        // A negative index means the machine does not know the current state; the clip is then
        // null and counts as not playing.
        const int index = machine.FindState(state.nameHash);
        const auto clip =
            index >= 0 ? controller->ClipOf(static_cast<std::size_t>(index)) : nullptr;
        // A clip that does not loop blocks a new pose at 0.6 of its length but no longer at 1. A
        // looping one never finishes, so standby is ruled out by name below; otherwise a looping
        // standby would hold back every pose.
        const bool playing = clip && (state.loop || state.normalizedTime < 1);
        posing = playing && clip->Name().find("standby") == std::string::npos;
    }
    if (posing) return;
    // The upper bound is left out, so the number is 1 to 3 and the states run from dance_pose01 to
    // dance_pose03.
    animator->Play("dance_pose" + PaddedNumber(eng::Random::Range(1, kPoseCount + 1), 2));
}

void ContestStepCameraControl::Clear() {
    ReleaseTexture();
    if (m_Role) {
        if (kit::QBCharacterAnimation* animation = m_Role->Animation())
            animation->SetAnimationData(nullptr);
        // Only her position is put back; the controller given to her in Init stays on.
        m_Role->Owner()->GetTransform().SetPosition(m_RoleOriginPos);
    }
    eng::SceneObject::Destroy(Owner());
}

void ContestStepCameraControl::OnDestroyed() {
    // Covers a preview that is destroyed without Clear; after Clear the texture is already gone
    // and this does nothing.
    ReleaseTexture();
    GameView::OnDestroyed();
}

void ContestStepCameraControl::ReleaseTexture() {
    if (!renderTexture) return;
    // The camera lets go of the texture before the reference here is dropped; a camera that has
    // since been given another target keeps it.
    if (m_Camera && m_Camera->TargetTexture() == renderTexture) m_Camera->SetTargetTexture(nullptr);
    renderTexture.reset();
}

}  // namespace game
