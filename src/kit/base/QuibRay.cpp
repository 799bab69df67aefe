/*
 * Turns screen, viewport or world points into rays, then casts those rays or finds where they
 * cross an axis plane. The overloads funnel into one another: a main-camera form fetches the
 * camera through MainCamera and calls the camera form, and a form without a distance fills in the
 * camera's farClipPlane and calls the form with one. The casts end in Cast, which fills a hit
 * record, or Nearest, which returns a collider; the plane crossings end in Crossing. No state is
 * kept between calls.
 */
#include "kit/base/QuibRay.h"

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/phys/Collider.h"
#include "engine/phys/Physics.h"

namespace kit {

namespace {

// The null is passed on after logging, since the camera overloads deal with it; the main-camera
// forms therefore need no check of their own. The operation name only serves the message.
const eng::Camera* MainCamera(const char* operation) {
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) eng::Console::LogError(std::string("QuibRay->") + operation + ": NO main camera!");
    return camera;
}

// The hit is written only on success. After a miss it still holds whatever the caller had in it,
// so read it only when the result is true.
bool Cast(const eng::Ray& ray, eng::RaycastHit& hit, float maxDistance, int layerMask) {
    auto found = eng::Physics::Raycast(ray, maxDistance, layerMask);
    if (!found) return false;
    hit = *found;
    return true;
}

eng::Collider* Nearest(const eng::Ray& ray, float maxDistance, int layerMask) {
    auto found = eng::Physics::Raycast(ray, maxDistance, layerMask);
    return found ? found->collider.Get() : nullptr;
}

// The ray's point at parameter t where the chosen component reaches the value.
eng::Vector3 Crossing(const eng::Ray& ray, float origin, float direction, float value) {
    // Solves origin + t * direction = value for one axis, then applies that t to all three. Origin
    // and direction must come from the same axis of this ray. A negative t is kept, which is how
    // points behind the origin arise.
    return ray.GetPoint((value - origin) / direction);
}

}  // namespace

eng::Ray QuibRay::RayByScreenPos(const eng::Camera* camera, eng::Vector3 screenPos) {
    return camera ? camera->ScreenPointToRay(screenPos) : eng::Ray{};
}
eng::Ray QuibRay::RayByScreenPos(eng::Vector3 screenPos) {
    // GetWorldPosByX, GetWorldPosByY and GetWorldPosByZ also come through here in their
    // main-camera forms, so a missing camera is logged under this name for them too.
    return RayByScreenPos(MainCamera("RayByScreenPos"), screenPos);
}
eng::Ray QuibRay::RayByViewPort(const eng::Camera* camera, eng::Vector3 virePort) {
    return camera ? camera->ViewportPointToRay(virePort) : eng::Ray{};
}
eng::Ray QuibRay::RayByViewPort(eng::Vector3 virePort) {
    return RayByViewPort(MainCamera("RayByViewPort"), virePort);
}
eng::Ray QuibRay::RayByWorldPos(const eng::Camera* camera, eng::Vector3 worldPos) {
    if (!camera) return {};
    // Built from the transform's position instead of by the camera's projection. A worldPos equal
    // to that position leaves a direction of zero length.
    const eng::Vector3 from = camera->Owner()->GetTransform().Position();
    return {from, worldPos - from};
}
eng::Ray QuibRay::RayByWorldPos(eng::Vector3 worldPos) {
    return RayByWorldPos(MainCamera("RayByWorldPos"), worldPos);
}

bool QuibRay::RaycastByScreenPos(const eng::Camera* camera, eng::Vector3 screenPos,
                                 eng::RaycastHit& hit, float maxDistance, int layerMask) {
    // The camera is tested before the ray is built, because RayByScreenPos would answer null with
    // a default ray and the cast would then run along it. Without a camera the hit stays
    // untouched.
    return camera && Cast(RayByScreenPos(camera, screenPos), hit, maxDistance, layerMask);
}
bool QuibRay::RaycastByScreenPos(const eng::Camera* camera, eng::Vector3 screenPos,
                                 eng::RaycastHit& hit, int layerMask) {
    // The null test has to come first here as well, since farClipPlane is read from the camera to
    // serve as the distance.
    return camera && RaycastByScreenPos(camera, screenPos, hit, camera->farClipPlane, layerMask);
}
bool QuibRay::RaycastByScreenPos(eng::Vector3 screenPos, eng::RaycastHit& hit, float maxDistance,
                                 int layerMask) {
    return RaycastByScreenPos(MainCamera("RaycastByScreenPos"), screenPos, hit, maxDistance,
                              layerMask);
}
// The lone number after the hit is a layer mask, not a distance: a float such as 50.0f would
// convert to int and select layers by the bits of 50. To limit the distance, pass both numbers.
bool QuibRay::RaycastByScreenPos(eng::Vector3 screenPos, eng::RaycastHit& hit, int layerMask) {
    return RaycastByScreenPos(MainCamera("RaycastByScreenPos"), screenPos, hit, layerMask);
}

bool QuibRay::RaycastByViewPort(const eng::Camera* camera, eng::Vector3 viewPort,
                                eng::RaycastHit& hit, float maxDistance, int layerMask) {
    // Same order as for screen points: without a camera the result is false and no cast is made.
    return camera && Cast(RayByViewPort(camera, viewPort), hit, maxDistance, layerMask);
}
bool QuibRay::RaycastByViewPort(const eng::Camera* camera, eng::Vector3 viewPort,
                                eng::RaycastHit& hit, int layerMask) {
    return camera && RaycastByViewPort(camera, viewPort, hit, camera->farClipPlane, layerMask);
}
bool QuibRay::RaycastByViewPort(eng::Vector3 viewPort, eng::RaycastHit& hit, float maxDistance,
                                int layerMask) {
    return RaycastByViewPort(MainCamera("RaycastByViewPort"), viewPort, hit, maxDistance,
                             layerMask);
}
bool QuibRay::RaycastByViewPort(eng::Vector3 viewPort, eng::RaycastHit& hit, int layerMask) {
    return RaycastByViewPort(MainCamera("RaycastByViewPort"), viewPort, hit, layerMask);
}

eng::Collider* QuibRay::RaycastByScreenPos(const eng::Camera* camera, eng::Vector3 screenPos,
                                           float maxDistance, int layerMask) {
    // These overloads differ from the bool ones by having no hit parameter; here a missing camera
    // and a miss both come back as null, so only the log of the main-camera forms tells them
    // apart.
    return camera ? Nearest(RayByScreenPos(camera, screenPos), maxDistance, layerMask) : nullptr;
}
eng::Collider* QuibRay::RaycastByScreenPos(const eng::Camera* camera, eng::Vector3 screenPos,
                                           int layerMask) {
    return camera ? RaycastByScreenPos(camera, screenPos, camera->farClipPlane, layerMask)
                  : nullptr;
}
eng::Collider* QuibRay::RaycastByScreenPos(eng::Vector3 screenPos, float maxDistance,
                                           int layerMask) {
    return RaycastByScreenPos(MainCamera("RaycastByScreenPos"), screenPos, maxDistance, layerMask);
}
eng::Collider* QuibRay::RaycastByScreenPos(eng::Vector3 screenPos, int layerMask) {
    return RaycastByScreenPos(MainCamera("RaycastByScreenPos"), screenPos, layerMask);
}

eng::Collider* QuibRay::RaycastByViewPort(const eng::Camera* camera, eng::Vector3 viewPort,
                                          float maxDistance, int layerMask) {
    return camera ? Nearest(RayByViewPort(camera, viewPort), maxDistance, layerMask) : nullptr;
}
eng::Collider* QuibRay::RaycastByViewPort(const eng::Camera* camera, eng::Vector3 viewPort,
                                          int layerMask) {
    return camera ? RaycastByViewPort(camera, viewPort, camera->farClipPlane, layerMask) : nullptr;
}
eng::Collider* QuibRay::RaycastByViewPort(eng::Vector3 viewPort, float maxDistance, int layerMask) {
    return RaycastByViewPort(MainCamera("RaycastByViewPort"), viewPort, maxDistance, layerMask);
}
eng::Collider* QuibRay::RaycastByViewPort(eng::Vector3 viewPort, int layerMask) {
    return RaycastByViewPort(MainCamera("RaycastByViewPort"), viewPort, layerMask);
}

// The cast does not stop at worldPos, which only gives the direction. With the point 10 units away
// and a maxDistance of 50, a collider 30 units along the line is returned when nothing nearer is
// in the way.
eng::Collider* QuibRay::RaycastByWorldPos(const eng::Camera* camera, eng::Vector3 worldPos,
                                          float maxDistance, int layerMask) {
    // The headless engine has no debug view to draw the ray in.
    return camera ? Nearest(RayByWorldPos(camera, worldPos), maxDistance, layerMask) : nullptr;
}
eng::Collider* QuibRay::RaycastByWorldPos(const eng::Camera* camera, eng::Vector3 worldPos,
                                          int layerMask) {
    return camera ? RaycastByWorldPos(camera, worldPos, camera->farClipPlane, layerMask) : nullptr;
}
eng::Collider* QuibRay::RaycastByWorldPos(eng::Vector3 worldPos, float maxDistance, int layerMask) {
    return RaycastByWorldPos(MainCamera("RaycastByWorldPos"), worldPos, maxDistance, layerMask);
}
eng::Collider* QuibRay::RaycastByWorldPos(eng::Vector3 worldPos, int layerMask) {
    return RaycastByWorldPos(MainCamera("RaycastByWorldPos"), worldPos, layerMask);
}

eng::Collider* QuibRay::Raycast(const eng::Ray& ray, float maxDistance, int layerMask) {
    return Nearest(ray, maxDistance, layerMask);
}
eng::Collider* QuibRay::Raycast(const eng::Ray& ray, int layerMask) {
    // With a bare ray there is no camera to take a far clipping distance from, hence the engine's
    // infinity.
    return Nearest(ray, eng::Physics::kInfinity, layerMask);
}

eng::Vector3 QuibRay::GetWorldPosByX(const eng::Ray& cameraRay, float worldPosX) {
    return Crossing(cameraRay, cameraRay.origin.x, cameraRay.direction.x, worldPosX);
}
eng::Vector3 QuibRay::GetWorldPosByX(const eng::Camera* camera, eng::Vector3 screenPos,
                                     float worldPosX) {
    // Have a camera ready before calling: with none, the crossing is worked out from the default
    // ray, and the returned point does not show it.
    return GetWorldPosByX(RayByScreenPos(camera, screenPos), worldPosX);
}
eng::Vector3 QuibRay::GetWorldPosByX(eng::Vector3 screenPos, float worldPosX) {
    return GetWorldPosByX(RayByScreenPos(screenPos), worldPosX);
}
eng::Vector3 QuibRay::GetWorldPosByY(const eng::Ray& cameraRay, float worldPosY) {
    // With origin (0, 10, 0), direction (0, -0.6, 0.8) and worldPosY 4, t is (4 - 10) / -0.6 = 10
    // and the point is (0, 4, 8).
    return Crossing(cameraRay, cameraRay.origin.y, cameraRay.direction.y, worldPosY);
}
eng::Vector3 QuibRay::GetWorldPosByY(const eng::Camera* camera, eng::Vector3 screenPos,
                                     float worldPosY) {
    return GetWorldPosByY(RayByScreenPos(camera, screenPos), worldPosY);
}
eng::Vector3 QuibRay::GetWorldPosByY(eng::Vector3 screenPos, float worldPosY) {
    return GetWorldPosByY(RayByScreenPos(screenPos), worldPosY);
}
eng::Vector3 QuibRay::GetWorldPosByZ(const eng::Ray& cameraRay, float worldPosZ) {
    // Rays from one camera reach the plane at different t. From z = -10 to the plane z = 0, a
    // direction.z of 1 gives 10 and one of 0.8 gives 12.5.
    return Crossing(cameraRay, cameraRay.origin.z, cameraRay.direction.z, worldPosZ);
}
eng::Vector3 QuibRay::GetWorldPosByZ(const eng::Camera* camera, eng::Vector3 screenPos,
                                     float worldPosZ) {
    return GetWorldPosByZ(RayByScreenPos(camera, screenPos), worldPosZ);
}
eng::Vector3 QuibRay::GetWorldPosByZ(eng::Vector3 screenPos, float worldPosZ) {
    return GetWorldPosByZ(RayByScreenPos(screenPos), worldPosZ);
}

bool QuibRay::IsRayInTargetBounds(const eng::Ray& ray, const eng::Transform& target,
                                  const eng::Bounds& bounds) {
    // Only the centre goes through the transform. For a target at (5, 0, 0) with scale 2 and no
    // rotation, a local centre (0, 1, 0) becomes (5, 2, 0), while the extents stay as passed.
    const eng::Bounds box{target.TransformPoint(bounds.center), bounds.extents};
    // A negative result is taken as a miss; zero still counts as meeting the box.
    return box.IntersectRay(ray) >= 0;
}

eng::Vector3 QuibRay::ConvertToUIPos(eng::Vector3 fromPos, const eng::Camera& fromCamera,
                                     const eng::Camera* uiCamera) {
    if (uiCamera) return ConvertCameraPos(fromPos, fromCamera, *uiCamera);
    // The z of a screen point is its depth before the camera, which has no use on an overlay
    // canvas, so only x and y are kept.
    const eng::Vector3 screen = fromCamera.WorldToScreenPoint(fromPos);
    return {screen.x, screen.y, 0};
}

eng::Vector3 QuibRay::ConvertCameraPos(eng::Vector3 fromPos, const eng::Camera& fromCamera,
                                       const eng::Camera& toCamera) {
    // The screen point links the two cameras: x and y carry over as pixels, and z carries the
    // depth. A point 7 units in front of fromCamera lands 7 units in front of toCamera, so z must
    // not be dropped in between.
    return toCamera.ScreenToWorldPoint(fromCamera.WorldToScreenPoint(fromPos));
}

}  // namespace kit
