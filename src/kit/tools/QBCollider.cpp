/*
 * Casts the camera's ray through a screen point against one collider; a miss returns a default
 * hit.
 */
#include "kit/tools/QBCollider.h"

namespace kit {

eng::RaycastHit QBCollider::GetColliderHit(const eng::Camera& camera, eng::Collider& collider,
                                           eng::Vector3 screenPoint) {
    return collider.Raycast(camera.ScreenPointToRay(screenPoint), kFarPickDistance)
        .value_or(eng::RaycastHit{});
}

}  // namespace kit
