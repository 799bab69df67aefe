/*
 * Works out a stored position on demand. The transform and the camera are looked up again in each
 * call, so results follow a moving transform, and a camera that is gone gives way to the main one.
 * Screen and cross-camera results both start from WorldPos.
 */
#include "game/core/common/QuibInCameraPos.h"

#include "kit/base/QuibRay.h"

namespace game {

QuibInCameraPos::QuibInCameraPos(eng::Vector3 pos, eng::Camera* camera, eng::Transform* trans)
    : m_Pos(pos), m_Trans(trans ? trans->Owner() : nullptr), m_InCamera(camera) {}

eng::Transform* QuibInCameraPos::Trans() const {
    return m_Trans ? &m_Trans->GetTransform() : nullptr;
}

eng::Camera* QuibInCameraPos::InCamera() const {
    // The main camera is asked for here and not kept at construction, so a later change of main
    // camera takes effect.
    return m_InCamera ? m_InCamera.Get() : eng::Camera::Main();
}

eng::Vector3 QuibInCameraPos::WorldPos() const {
    const eng::Transform* trans = Trans();
    return trans ? trans->TransformPoint(m_Pos) : m_Pos;
}

eng::Vector3 QuibInCameraPos::ScreenPos() const {
    const eng::Camera* camera = InCamera();
    return camera ? camera->WorldToScreenPoint(WorldPos()) : eng::Vector3{};
}

eng::Vector3 QuibInCameraPos::GetPosByCamera(const eng::Camera* camera) const {
    const eng::Camera* from = InCamera();
    if (!from || !camera) return WorldPos();
    // Both cameras are known to exist here, as the conversion takes them by reference.
    return kit::QuibRay::ConvertCameraPos(WorldPos(), *from, *camera);
}

}  // namespace game
