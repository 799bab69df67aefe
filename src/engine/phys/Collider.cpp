/*
 * Carries a world ray into the collider's own space, has LocalRaycast find the hit there, and
 * completes the result in world space.
 */
#include "engine/phys/Collider.h"

#include "engine/Transform.h"

namespace eng {

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    // Negated so that NaN is turned away along with zero and negative distances.
    if (!(maxDistance > 0)) return std::nullopt;
    const Transform& t = GetTransform();
    const Vector3 origin = t.InverseTransformPoint(ray.origin);
    // Left unnormalised, so that t means the same in both spaces: on an object scaled by 2 a unit
    // direction becomes 0.5 long, and a hit at t = 5 is still 5 along the world ray.
    const Vector3 direction = t.InverseTransformPoint(ray.origin + ray.direction) - origin;
    auto hit = LocalRaycast(origin, direction, maxDistance);
    if (!hit) return std::nullopt;
    hit->collider = this;
    hit->point = ray.GetPoint(hit->distance);
    // Normals turn with the object and lean against its scale.
    hit->normal = Normalized(t.Rotation() * Vector3::InverseScale(hit->normal, t.LossyScale()));
    return hit;
}

Bounds Collider::GetBounds() const { return GetTransform().TransformBounds(LocalBounds()); }

}  // namespace eng
