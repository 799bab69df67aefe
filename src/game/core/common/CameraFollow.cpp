/*
 * Poses a camera from two rig nodes on every tick while m_InPLay is set. Init finds the nodes and
 * the camera once; Play sets the flag and Stop clears it. Both Tick and Sample end in FollowRig,
 * which does nothing until the camera and both nodes are there.
 */
#include "game/core/common/CameraFollow.h"

#include "kit/base/QuibAnimationExtensions.h"

namespace game {

void CameraFollow::Init() {
    if (m_Inited) return;
    m_Inited = true;
    if (camAnim) FindRigNodes(*camAnim, camMove, camFocus);
    if (!m_MainCamera) m_MainCamera = eng::Camera::Main();
}

void CameraFollow::Play(const std::string& name, float normalizedTime) {
    if (camAnim) camAnim->Play(name, 0, normalizedTime);
    m_InPLay = true;
}

void CameraFollow::Stop() {
    m_InPLay = false;
    if (camAnim) camAnim->Play("empty");
}

void CameraFollow::Sample(float percent, const std::string& name, bool normalized) {
    m_InPLay = true;
    if (camAnim) kit::QuibAnimationExtensions::Sample(*camAnim, percent, name, normalized);
    Follow();
    // Clearing the flag also ends a following begun by Play; the camera then stays put until the
    // next Play or Sample.
    m_InPLay = false;
}

void CameraFollow::Tick() {
    if (m_InPLay) Follow();
}

void CameraFollow::FindRigNodes(const eng::Animator& rig, eng::Ref<eng::SceneObject>& move,
                                eng::Ref<eng::SceneObject>& focus) {
    eng::Transform* camera = rig.Owner()->GetTransform().Find("camera");
    if (!camera) return;
    move = camera->Owner();
    if (eng::Transform* target = camera->Find("cameratarget")) focus = target->Owner();
}

void CameraFollow::FollowRig(eng::Camera* camera, const eng::SceneObject* move,
                             const eng::SceneObject* focus) {
    if (!camera || !move || !focus) return;
    eng::Transform& pose = camera->Owner()->GetTransform();
    // Position first: LookAt aims from wherever the camera stands.
    pose.SetPosition(move->GetTransform().Position());
    pose.LookAt(focus->GetTransform().Position());
}

}  // namespace game
