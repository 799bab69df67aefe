/*
 * Turns a screen, viewport or UI-world point into a ray and tests it against one collider or the
 * whole physics scene. Camera picks that are given no camera look up the main one at each call and
 * report a miss when there is none. Where a hit record is returned, a miss is a default record
 * with an empty collider, which the position getters check.
 */
#include "kit/base/QBCollider.h"

#include "engine/Input.h"

namespace kit {

namespace {

eng::Vector3 Pointer() {
    const eng::Vector2 p = eng::Input::MousePosition();
    return {p.x, p.y, 0};
}

// Flattens the optional result, so callers tell a hit from a miss by the record's collider.
eng::RaycastHit HitOrMiss(std::optional<eng::RaycastHit> hit) {
    return hit.value_or(eng::RaycastHit{});
}

}  // namespace

eng::RaycastHit QBCollider::GetColliderHit(const eng::Camera& camera, eng::Collider& collider,
                                           eng::Vector3 screenPoint) {
    return HitOrMiss(collider.Raycast(camera.ScreenPointToRay(screenPoint), kFarPickDistance));
}

eng::RaycastHit QBCollider::GetColliderHit(eng::Collider& pCollider, eng::Vector3 ScreenPos) {
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) return {};
    return HitOrMiss(pCollider.Raycast(camera->ScreenPointToRay(ScreenPos), kPickDistance));
}

eng::Vector3 QBCollider::GetColliderPos(eng::Collider& pCollider, eng::Vector3 ScreenPos) {
    // The reach here is 100 units: a collider 500 units away gives zero, while the overload with a
    // camera still finds it.
    const eng::RaycastHit hit = GetColliderHit(pCollider, ScreenPos);
    return hit.collider ? hit.point : eng::Vector3{};
}

eng::Vector3 QBCollider::GetColliderPos(const eng::Camera& camera, eng::Collider& pCollider,
                                        eng::Vector3 ScreenPos) {
    const eng::RaycastHit hit = GetColliderHit(camera, pCollider, ScreenPos);
    return hit.collider ? hit.point : eng::Vector3{};
}

eng::RaycastHit QBCollider::GetTouchHit() {
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) return {};
    return HitOrMiss(eng::Physics::Raycast(camera->ScreenPointToRay(Pointer())));
}

eng::RaycastHit QBCollider::GetTouchHit(eng::Vector3 ScreenPos) {
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) return {};
    // The viewport point becomes a screen point first, because the ray is built from screen
    // coordinates: (0.5, 0.5) is the middle of the view.
    const eng::Vector3 screen = camera->ViewportToScreenPoint(ScreenPos);
    return HitOrMiss(eng::Physics::Raycast(camera->ScreenPointToRay(screen)));
}

bool QBCollider::GetHitEnable(eng::Collider& pCollider, eng::Vector3 ScreenPos,
                              const eng::Camera& camera) {
    return pCollider.Raycast(camera.ScreenPointToRay(ScreenPos), kFarPickDistance).has_value();
}

bool QBCollider::GetHitEnable(eng::Collider& pCollider, eng::Vector3 ScreenPos) {
    const eng::Camera* camera = eng::Camera::Main();
    // The null test must come first, as the camera is dereferenced after it. The reach is the far
    // 1000 units, not the 100 of GetColliderHit without a camera.
    return camera && GetHitEnable(pCollider, ScreenPos, *camera);
}

bool QBCollider::IsTouchCollider(const eng::Camera& _camera, eng::Collider& pCollider) {
    return GetHitEnable(pCollider, Pointer(), _camera);
}

bool QBCollider::IsTouchCollider(const eng::Camera& _camera, eng::Collider& pCollider,
                                 eng::Vector3 screenPosition) {
    return GetHitEnable(pCollider, screenPosition, _camera);
}

bool QBCollider::IsTouchUICollider(eng::Collider& collider, eng::Vector3 UIWordPosition) {
    // For a point at z = 20 the ray runs from z = -80 to z = 120, so it covers 100 units on either
    // side of the point.
    const eng::Ray ray({UIWordPosition.x, UIWordPosition.y, UIWordPosition.z - 100}, {0, 0, 1});
    return collider.Raycast(ray, 200).has_value();
}

std::vector<eng::RaycastHit> QBCollider::GetHitList(eng::Vector3 ScreenPos) {
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) return {};
    return eng::Physics::RaycastAll(camera->ScreenPointToRay(ScreenPos), kFarPickDistance);
}

}  // namespace kit
