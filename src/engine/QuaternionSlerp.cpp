/*
 * Weights the two rotations by sines of the angle between them, then scales the sum to unit
 * length.
 */
#include "engine/QuaternionSlerp.h"

#include <algorithm>
#include <cmath>

namespace eng {

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    const auto dot = [](Quaternion p, Quaternion q) {
        return p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
    };
    float cosine = dot(a, b);
    // q and -q are the same rotation, so a negative dot means that -b lies nearer.
    if (cosine < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1 - t;
    float wb = t;
    // Nearer than this, the sine approaches 0; the linear weights avoid dividing by it.
    if (cosine < 0.9995f) {
        const float angle = std::acos(std::min(cosine, 1.0f));
        const float sine = std::sin(angle);
        wa = std::sin((1 - t) * angle) / sine;
        wb = std::sin(t * angle) / sine;
    }
    const Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                       a.w * wa + b.w * wb};
    const float length = std::sqrt(dot(q, q));
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

}  // namespace eng
