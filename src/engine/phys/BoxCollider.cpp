/*
 * Gives a box's half extents and finds where a ray enters it, by cutting the ray with three pairs
 * of parallel faces. A point of the ray is in the box while it lies between all three pairs, so
 * the latest entry is the hit, provided it does not come after the earliest exit. Both methods
 * take negative sizes by magnitude.
 */
#include "engine/phys/BoxCollider.h"

#include <cmath>

namespace eng {

Bounds BoxCollider::LocalBounds() const {
    return {center, {std::fabs(size.x) / 2, std::fabs(size.y) / 2, std::fabs(size.z) / 2}};
}

std::optional<RaycastHit> BoxCollider::LocalRaycast(Vector3 origin, Vector3 direction,
                                                    float maxDistance) {
    const Vector3 half = size * 0.5f;
    const float o[3] = {origin.x - center.x, origin.y - center.y, origin.z - center.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float h[3] = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces either misses outright or is not limited by them;
        // dividing would give infinities or NaN.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return std::nullopt;
            continue;
        }
        // With h 1, o 3 and d -1 this gives t0 = 4 and t1 = 2; the swap makes 2 the entry, through
        // the upper face, so the normal is +1.
        float t0 = (-h[i] - o[i]) / d[i];
        float t1 = (h[i] - o[i]) / d[i];
        float faceSign = -1;  // entering through the lower face
        if (t0 > t1) {
            std::swap(t0, t1);
            faceSign = 1;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            sign = faceSign;
        }
        leave = std::min(leave, t1);
    }
    // No axis is set when the direction is zero. An entry at or below 0 means the ray starts
    // inside or the box lies behind it.
    if (axis < 0 || enter > leave || enter <= 0 || enter > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.distance = enter;
    float n[3] = {0, 0, 0};
    n[axis] = sign;
    hit.normal = {n[0], n[1], n[2]};
    return hit;
}

}  // namespace eng
