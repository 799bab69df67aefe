/*
 * Does the vector and rotation arithmetic behind transforms, taking and giving angles in degrees
 * but computing in radians. Euler and EulerAngles must keep the same axis order, as one undoes the
 * other, and LookRotation is built on Euler.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// A zero divisor gives 0 instead of infinity or NaN: InverseScale of {4, 5, 6} by {2, 0, 1} is {2,
// 0, 6}.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

Vector3 Vector3::InverseScale(Vector3 a, Vector3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}

Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The product turns by b first, then by a, so Euler's rightmost factor acts first.
Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Gives q * v * inverse(q) with two cross products; this holds for a unit quaternion only.
Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Euler(Vector3 d) {
    auto axis = [](float deg, float ax, float ay, float az) {
        const float h = deg * kDegToRad * 0.5f;
        const float s = std::sin(h);
        return Quaternion{ax * s, ay * s, az * s, std::cos(h)};
    };
    return axis(d.y, 0, 1, 0) * axis(d.x, 1, 0, 0) * axis(d.z, 0, 0, 1);
}

Quaternion Quaternion::LookRotation(Vector3 f) {
    const float length = f.Magnitude();
    // Negated so that a NaN length also gives identity.
    if (!(length > 0)) return Identity();
    // A positive turn about X tips +Z down, hence the minus: {0, 1, 0} gives a pitch of -90. The
    // clamp keeps rounding from pushing asin out of its range.
    const float pitch = std::asin(std::clamp(-f.y / length, -1.0f, 1.0f));
    const float yaw = std::atan2(f.x, f.z);
    return Euler({pitch * kRadToDeg, yaw * kRadToDeg, 0});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    const auto dot = [](Quaternion p, Quaternion q) {
        return p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
    };
    float cosine = dot(a, b);
    // q and -q are the same rotation; flipping one sign takes the shorter arc.
    if (cosine < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1 - t;
    float wb = t;
    // For nearly equal rotations the sine is close to 0 and dividing by it is unstable, so the
    // linear weights stay and the normalising below corrects the length.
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

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation order Z, X, Y.
    const float sinX = 2 * (w * x - y * z);
    float ex;
    // Rounding can carry the sine past 1, where asin gives NaN.
    if (std::fabs(sinX) >= 1) {
        ex = std::copysign(std::numbers::pi_v<float> / 2, sinX);
    } else {
        ex = std::asin(sinX);
    }
    const float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    const float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(ex * kRadToDeg), wrap(ey * kRadToDeg), wrap(ez * kRadToDeg)};
}

}  // namespace eng
