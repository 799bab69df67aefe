#pragma once
// Picks: colliders, and components on their objects, hit by a ray from a screen point.
#include <optional>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/phys/Collider.h"
#include "engine/phys/Physics.h"
#include "kit/base/QuibRay.h"

namespace kit {

class QBCollider {
public:
    static constexpr float kPickDistance = 100;
    static constexpr float kFarPickDistance = 1000;

    // That one collider, within 1000 units; the hit's collider is empty when the ray misses.
    static eng::RaycastHit GetColliderHit(const eng::Camera& camera, eng::Collider& collider,
                                          eng::Vector3 screenPoint);
    // Through the main camera, within 100 units (no main camera: a miss).
    static eng::RaycastHit GetColliderHit(eng::Collider& pCollider, eng::Vector3 ScreenPos);
    // The hit point of the matching GetColliderHit; zero when the collider is missed.
    static eng::Vector3 GetColliderPos(eng::Collider& pCollider, eng::Vector3 ScreenPos);
    static eng::Vector3 GetColliderPos(const eng::Camera& camera, eng::Collider& pCollider,
                                       eng::Vector3 ScreenPos);
    // The first collider under the pointer through the main camera, at any distance.
    static eng::RaycastHit GetTouchHit();
    // The same through a viewport point (0 to 1 across the view).
    static eng::RaycastHit GetTouchHit(eng::Vector3 ScreenPos);
    // The camera's ray through the point hits the collider within 1000 units.
    [[nodiscard]] static bool GetHitEnable(eng::Collider& pCollider, eng::Vector3 ScreenPos,
                                           const eng::Camera& camera);
    [[nodiscard]] static bool GetHitEnable(eng::Collider& pCollider, eng::Vector3 ScreenPos);
    [[nodiscard]] static bool IsTouchCollider(const eng::Camera& _camera, eng::Collider& pCollider);
    [[nodiscard]] static bool IsTouchCollider(const eng::Camera& _camera, eng::Collider& pCollider,
                                              eng::Vector3 screenPosition);
    // A ray from 100 units behind the UI-world point towards +z, 200 units long.
    [[nodiscard]] static bool IsTouchUICollider(eng::Collider& collider,
                                                eng::Vector3 UIWordPosition);
    // Every collider the main camera's ray through the point hits within 1000 units.
    static std::vector<eng::RaycastHit> GetHitList(eng::Vector3 ScreenPos);

    // The T on the object of the nearest collider within 100 units (default layers), or null.
    // Owned by the world.
    template <class T>
    static T* GetComponent(const eng::Camera& camera, eng::Vector3 ScreenPos) {
        const auto hit =
            eng::Physics::Raycast(QuibRay::RayByScreenPos(&camera, ScreenPos), kPickDistance);
        return hit && hit->collider ? hit->collider->Owner()->GetComponent<T>() : nullptr;
    }
    // The T of every hit object within 1000 units, in the physics' order; hits without one are
    // left out.
    template <class T>
    static std::vector<T*> GetComponents(const eng::Camera& camera, eng::Vector3 ScreenPos) {
        std::vector<T*> found;
        for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(
                 QuibRay::RayByScreenPos(&camera, ScreenPos), kFarPickDistance)) {
            if (!hit.collider) continue;
            if (T* component = hit.collider->Owner()->GetComponent<T>()) found.push_back(component);
        }
        return found;
    }
    // Through the main camera (none: no hits): the hits whose object has a T.
    template <class T>
    static std::vector<eng::RaycastHit> GetHitList(eng::Vector3 ScreenPos) {
        std::vector<eng::RaycastHit> found;
        const eng::Camera* camera = eng::Camera::Main();
        if (!camera) return found;
        for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(
                 QuibRay::RayByScreenPos(camera, ScreenPos), kFarPickDistance)) {
            if (hit.collider && hit.collider->Owner()->GetComponent<T>()) found.push_back(hit);
        }
        return found;
    }
};

}  // namespace kit
