/*
 * Implements ray and box arithmetic and the conversion between float and byte colours.
 */
#include "engine/Geometry.h"

#include <cmath>

namespace eng {

// A direction too short to normalize becomes the zero vector, which IntersectRay treats as
// parallel to every axis.
Ray::Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalized(direction)) {}

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

void Bounds::Encapsulate(Vector3 point) {
    Vector3 lo = Min(), hi = Max();
    lo = {std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)};
    hi = {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)};
    *this = FromMinMax(lo, hi);
}

// Intersects the ray's distance ranges between the box's planes, axis by axis. For a box from -1
// to 1 and a ray from x = -5 along +x, the x axis gives 4 to 6 and the result is 4. Since enter
// starts at 0, a box behind the ray is a miss.
float Bounds::IntersectRay(const Ray& ray) const {
    const Vector3 lo = Min(), hi = Max();
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float l[3] = {lo.x, lo.y, lo.z};
    const float h[3] = {hi.x, hi.y, hi.z};
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // A parallel ray never crosses these planes, and dividing by zero here could give NaN.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < l[i] || o[i] > h[i]) return -1;
            continue;
        }
        float t0 = (l[i] - o[i]) / d[i];
        float t1 = (h[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return -1;
    }
    return enter;
}

Color32 ToColor32(Color c) {
    // Clamping comes first because converting an out-of-range float to a byte is undefined; 0.5
    // gives 127.
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace eng
