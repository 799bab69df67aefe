/*
 * Places the camera each tick by stepping back from the background's position along its facing
 * direction.
 */
#include "presentation/scenes/SceneCamera.h"

#include <cmath>
#include <numbers>

#include "engine/Transform.h"
#include "engine/gfx/Camera.h"

namespace presentation {

// Half the height over the tangent of half the angle: height 10 at 90 degrees gives 5 / tan(45
// degrees) = 5.
float SceneCamera::FittingDistance(float height, float fieldOfView) {
    return height * 0.5f / std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

void SceneCamera::UpdateCamera() {
    const eng::Camera* camera = GetComponent<eng::Camera>();
    if (!camera) return;
    eng::Vector3 centre{};
    eng::Vector3 facing = normal;
    if (const eng::SceneObject* back = background.Get()) {
        centre = back->GetTransform().Position();
        facing = back->GetTransform().Rotation() * normal;
    }
    const float distance = FittingDistance(orthographicSize, camera->fieldOfView);
    // `normal` must have length 1, or it scales the distance.
    GetTransform().SetPosition(centre - facing * distance);
}

}  // namespace presentation
