/*
 * Clones cameras and works out where a camera may stand so that its view stays inside a scene's
 * edges. The limits build on one another: GetViewportCenterInWorldPoint gives half the view's size
 * at a depth, four helpers move each edge inward by that half, GetAdjustedWorldCenterPoint clamps
 * a point between the results, and FixCameraToBoundries applies it to a transform. Nothing is
 * cached, so each call measures the camera as it is then.
 */
#include "foundation/camera/CameraUtils.h"

#include <cmath>

#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioListener.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"

namespace foundation {

eng::Camera* CameraUtils::CloneCamera(eng::Camera* camera) {
    if (!camera) return nullptr;
    eng::SceneObject* copy = eng::Instantiate(*camera->Owner(), nullptr, eng::StayOption::World);
    if (!copy) return nullptr;
    copy->SetName(camera->Owner()->Name() + "_clone");
    // A copy without a camera component gives null here, yet the copied object stays in the scene.
    auto* cloned = copy->GetComponent<eng::Camera>();
    if (cloned) cloned->CopyFrom(*camera);
    if (auto* listener = copy->GetComponent<eng::AudioListener>()) listener->SetEnabled(false);
    return cloned;
}

// Null entries give null copies, so the result has the same length and order as the input.
std::vector<eng::Camera*> CameraUtils::CloneCameras(const std::vector<eng::Camera*>& cameras) {
    std::vector<eng::Camera*> copies;
    copies.reserve(cameras.size());
    for (eng::Camera* camera : cameras) copies.push_back(CloneCamera(camera));
    return copies;
}

eng::Camera* CameraUtils::CloneMainCamera() { return CloneCamera(eng::Camera::Main()); }

eng::Vector3 CameraUtils::GetViewportCenterInWorldPoint(const eng::Camera& camera, float targetZ,
                                                        float cameraZ) {
    // Only positive infinity, the value of kOwnZ, selects the camera's own z; any other number is
    // used as given.
    if (std::isinf(cameraZ) && cameraZ > 0) cameraZ = camera.GetTransform().Position().z;
    const float d = targetZ - cameraZ;
    const eng::Vector3 p0 = camera.ViewportToWorldPoint({0, 0, d});
    const eng::Vector3 p1 = camera.ViewportToWorldPoint({1, 1, d});
    // Subtracting opposite corners cancels the camera's position and leaves a size, not a point:
    // corners (2, 1) and (10, 5) give (4, 2).
    return (p1 - p0) * 0.5f;
}

// The view reaches half its width to the left of the camera, so an edge at -10 with a half width
// of 4 puts the limit at -6.
float CameraUtils::GetLeftMostCameraPosInScene(const eng::Camera& camera, eng::Vector3 left,
                                               float cameraZ) {
    return left.x + GetViewportCenterInWorldPoint(camera, left.z, cameraZ).x;
}

float CameraUtils::GetRightMostCameraPosInScene(const eng::Camera& camera, eng::Vector3 right,
                                                float cameraZ) {
    return right.x - GetViewportCenterInWorldPoint(camera, right.z, cameraZ).x;
}

float CameraUtils::GetTopMostCameraPosInScene(const eng::Camera& camera, eng::Vector3 top,
                                              float cameraZ) {
    return top.y - GetViewportCenterInWorldPoint(camera, top.z, cameraZ).y;
}

float CameraUtils::GetBottomMostCameraPosInScene(const eng::Camera& camera, eng::Vector3 bottom,
                                                 float cameraZ) {
    return bottom.y + GetViewportCenterInWorldPoint(camera, bottom.z, cameraZ).y;
}

eng::Vector2 CameraUtils::GetAdjustedWorldCenterPoint(const eng::Camera& camera, const Edges& edges,
                                                      float x, float y) {
    const float lowY = GetBottomMostCameraPosInScene(camera, edges.bottom);
    const float highY = GetTopMostCameraPosInScene(camera, edges.top);
    const float lowX = GetLeftMostCameraPosInScene(camera, edges.left);
    const float highX = GetRightMostCameraPosInScene(camera, edges.right);
    // The low limit is tested first: with limits 3 and 1, a y of 2 gives 3.
    const float outY = y < lowY ? lowY : (y > highY ? highY : y);
    const float outX = x < lowX ? lowX : (x > highX ? highX : x);
    return {outX, outY};
}

void CameraUtils::FixCameraToBoundries(const eng::Camera& camera, eng::Transform& cameraTransform,
                                       const Edges& edges, bool allowHorizontalMove,
                                       bool allowVerticalMove) {
    // The point to clamp comes from the transform, while the view is measured from the camera, so
    // the two may be different objects.
    const eng::Vector3 position = cameraTransform.Position();
    const eng::Vector2 clamped = GetAdjustedWorldCenterPoint(camera, edges, position.x, position.y);
    cameraTransform.SetPosition({allowHorizontalMove ? clamped.x : position.x,
                                 allowVerticalMove ? clamped.y : position.y, position.z});
}

eng::Vector3 CameraUtils::GetScreenCenterInWorldPoint(const eng::Camera& camera) {
    // A camera at z = -10 looking along +z has the z = 0 plane 10 units ahead, hence the negated z
    // as depth.
    const float z = camera.GetTransform().Position().z;
    const eng::Vector3 p0 = camera.ScreenToWorldPoint({0, 0, -z});
    const eng::Vector3 p1 = camera.ScreenToWorldPoint(
        {static_cast<float>(eng::Screen::Width()), static_cast<float>(eng::Screen::Height()), -z});
    return (p1 - p0) * 0.5f;
}

}  // namespace foundation
