#pragma once
// Camera rays, physics ray casts and plane crossings. Every operation that takes a camera has a
// twin that uses the main camera; every cast that takes a maximum distance has a twin that uses
// the camera's far clipping distance. Without a camera (none given and no main camera) rays are
// the default ray and casts hit nothing, with an error logged.
#include "engine/Geometry.h"
#include "engine/phys/RaycastHit.h"

namespace eng {
class Camera;
class Collider;
class Transform;
}  // namespace eng

namespace kit {

class QuibRay {
public:
    static eng::Ray RayByScreenPos(const eng::Camera* camera, eng::Vector3 screenPos);
    static eng::Ray RayByScreenPos(eng::Vector3 screenPos);
    static eng::Ray RayByViewPort(const eng::Camera* camera, eng::Vector3 virePort);
    static eng::Ray RayByViewPort(eng::Vector3 virePort);
    // From the camera's position towards the world point.
    static eng::Ray RayByWorldPos(const eng::Camera* camera, eng::Vector3 worldPos);
    static eng::Ray RayByWorldPos(eng::Vector3 worldPos);

    // Whether the cast along the camera's ray hits a collider on the layers; hit receives the
    // nearest hit.
    static bool RaycastByScreenPos(const eng::Camera* camera, eng::Vector3 screenPos,
                                   eng::RaycastHit& hit, float maxDistance, int layerMask);
    static bool RaycastByScreenPos(const eng::Camera* camera, eng::Vector3 screenPos,
                                   eng::RaycastHit& hit, int layerMask);
    static bool RaycastByScreenPos(eng::Vector3 screenPos, eng::RaycastHit& hit, float maxDistance,
                                   int layerMask);
    static bool RaycastByScreenPos(eng::Vector3 screenPos, eng::RaycastHit& hit, int layerMask);
    static bool RaycastByViewPort(const eng::Camera* camera, eng::Vector3 viewPort,
                                  eng::RaycastHit& hit, float maxDistance, int layerMask);
    static bool RaycastByViewPort(const eng::Camera* camera, eng::Vector3 viewPort,
                                  eng::RaycastHit& hit, int layerMask);
    static bool RaycastByViewPort(eng::Vector3 viewPort, eng::RaycastHit& hit, float maxDistance,
                                  int layerMask);
    static bool RaycastByViewPort(eng::Vector3 viewPort, eng::RaycastHit& hit, int layerMask);

    // The nearest hit collider (the world owns the colliders), or null.
    static eng::Collider* RaycastByScreenPos(const eng::Camera* camera, eng::Vector3 screenPos,
                                             float maxDistance, int layerMask);
    static eng::Collider* RaycastByScreenPos(const eng::Camera* camera, eng::Vector3 screenPos,
                                             int layerMask);
    static eng::Collider* RaycastByScreenPos(eng::Vector3 screenPos, float maxDistance,
                                             int layerMask);
    static eng::Collider* RaycastByScreenPos(eng::Vector3 screenPos, int layerMask);
    static eng::Collider* RaycastByViewPort(const eng::Camera* camera, eng::Vector3 viewPort,
                                            float maxDistance, int layerMask);
    static eng::Collider* RaycastByViewPort(const eng::Camera* camera, eng::Vector3 viewPort,
                                            int layerMask);
    static eng::Collider* RaycastByViewPort(eng::Vector3 viewPort, float maxDistance,
                                            int layerMask);
    static eng::Collider* RaycastByViewPort(eng::Vector3 viewPort, int layerMask);
    static eng::Collider* RaycastByWorldPos(const eng::Camera* camera, eng::Vector3 worldPos,
                                            float maxDistance, int layerMask);
    static eng::Collider* RaycastByWorldPos(const eng::Camera* camera, eng::Vector3 worldPos,
                                            int layerMask);
    static eng::Collider* RaycastByWorldPos(eng::Vector3 worldPos, float maxDistance,
                                            int layerMask);
    static eng::Collider* RaycastByWorldPos(eng::Vector3 worldPos, int layerMask);
    static eng::Collider* Raycast(const eng::Ray& ray, float maxDistance, int layerMask);
    // No distance limit.
    static eng::Collider* Raycast(const eng::Ray& ray, int layerMask);

    // Where the ray crosses the plane x = worldPosX (possibly behind its origin); a ray parallel
    // to the plane gives non-finite coordinates.
    static eng::Vector3 GetWorldPosByX(const eng::Ray& cameraRay, float worldPosX);
    static eng::Vector3 GetWorldPosByX(const eng::Camera* camera, eng::Vector3 screenPos,
                                       float worldPosX);
    static eng::Vector3 GetWorldPosByX(eng::Vector3 screenPos, float worldPosX);
    static eng::Vector3 GetWorldPosByY(const eng::Ray& cameraRay, float worldPosY);
    static eng::Vector3 GetWorldPosByY(const eng::Camera* camera, eng::Vector3 screenPos,
                                       float worldPosY);
    static eng::Vector3 GetWorldPosByY(eng::Vector3 screenPos, float worldPosY);
    static eng::Vector3 GetWorldPosByZ(const eng::Ray& cameraRay, float worldPosZ);
    static eng::Vector3 GetWorldPosByZ(const eng::Camera* camera, eng::Vector3 screenPos,
                                       float worldPosZ);
    static eng::Vector3 GetWorldPosByZ(eng::Vector3 screenPos, float worldPosZ);

    // Whether the ray meets a box of the bounds' size around the bounds' centre taken from the
    // target's local space to world space (the box turns and scales not with the target).
    static bool IsRayInTargetBounds(const eng::Ray& ray, const eng::Transform& target,
                                    const eng::Bounds& bounds);

    // Where a UI element shows what fromCamera shows at fromPos: through the UI camera when its
    // canvas has one, else (an overlay canvas, whose units are screen pixels) at the screen point
    // itself, at z 0.
    static eng::Vector3 ConvertToUIPos(eng::Vector3 fromPos, const eng::Camera& fromCamera,
                                       const eng::Camera* uiCamera);
    // The point toCamera shows where fromCamera shows fromPos, at the same depth.
    static eng::Vector3 ConvertCameraPos(eng::Vector3 fromPos, const eng::Camera& fromCamera,
                                         const eng::Camera& toCamera);
};

}  // namespace kit
