/*
 * Finds where a ray first enters a sphere by solving a quadratic in the ray's parameter t.
 */
#include "engine/phys/SphereCollider.h"

#include <cmath>

namespace eng {

std::optional<RaycastHit> SphereCollider::LocalRaycast(Vector3 origin, Vector3 direction,
                                                       float maxDistance) {
    const Vector3 offset = origin - center;
    const float a = Vector3::Dot(direction, direction);
    const float b = 2 * Vector3::Dot(offset, direction);
    const float c = Vector3::Dot(offset, offset) - radius * radius;
    // Turns away a start inside or on the sphere, and a zero direction, which would divide by zero
    // below.
    if (c <= 0 || a <= 0) return std::nullopt;
    const float disc = b * b - 4 * a * c;
    if (disc < 0) return std::nullopt;
    // The smaller root is the entry. With radius 1, offset (-3, 0, 0) and direction (1, 0, 0), b
    // is -6, c is 8, disc is 4 and t is 2.
    const float t = (-b - std::sqrt(disc)) / (2 * a);
    if (t <= 0 || t > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.distance = t;
    hit.normal = Normalized(offset + direction * t);
    return hit;
}

}  // namespace eng
