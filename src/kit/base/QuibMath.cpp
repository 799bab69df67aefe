/*
 * Does small arithmetic on single floats and lifts most of it to vectors and rectangles by
 * applying the float form to each component. Nothing is kept between calls here. The random
 * functions draw from the engine's shared generator, so how many numbers they draw, and in which
 * order, affects what later draws give.
 */
#include "kit/base/QuibMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Random.h"

namespace kit {

bool QuibMath::IsSameSign(float f1, float f2) {
    return (f1 < 0 && f2 < 0) || (f1 > 0 && f2 > 0) || (f1 == 0 && f2 == 0);
}

// The bound itself counts as close. A NaN on either side gives false, and so do two equal
// infinities, since their difference is NaN.
bool QuibMath::Approximately(float f1, float f2, float errorRange) {
    return std::fabs(f1 - f2) <= errorRange;
}

bool QuibMath::Approximately(eng::Vector2 v1, eng::Vector2 v2, float errorRange) {
    return Approximately(v1.x, v2.x, errorRange) && Approximately(v1.y, v2.y, errorRange);
}

bool QuibMath::Approximately(eng::Vector3 v1, eng::Vector3 v2, float errorRange) {
    return Approximately(v1.x, v2.x, errorRange) && Approximately(v1.y, v2.y, errorRange) &&
           Approximately(v1.z, v2.z, errorRange);
}

float QuibMath::WrapAngle(float angle) {
    // Steps of 360 would never end on an infinity and take ages on huge values: bring those
    // near the range first (an exact remainder), then step as usual.
    if (!std::isfinite(angle)) return std::numeric_limits<float>::quiet_NaN();
    // fmod keeps the sign and leaves less than one turn: 3800 becomes 200, which a single step
    // then turns into -160.
    if (std::fabs(angle) > 3600) angle = std::fmod(angle, 360.0f);
    while (angle > 180) angle -= 360;
    while (angle < -180) angle += 360;
    return angle;
}

int QuibMath::RandomInRange(int min, int max) { return eng::Random::Range(min, max); }

float QuibMath::RandomInRange(float min, float max) { return eng::Random::Range(min, max); }

namespace {
// Orders the bounds first, so a component given as 5 and 2 draws from 2 to 5, where the plain
// float form would give 5.
float Between(float a, float b) { return eng::Random::Range(std::min(a, b), std::max(a, b)); }
}  // namespace

eng::Vector2 QuibMath::RandomInRange(eng::Vector2 min, eng::Vector2 max) {
    // x is drawn before y. Swapping the draws would change what a seeded run produces.
    const float x = Between(min.x, max.x);
    return {x, Between(min.y, max.y)};
}

eng::Vector3 QuibMath::RandomInRange(eng::Vector3 min, eng::Vector3 max) {
    const float x = Between(min.x, max.x);
    const float y = Between(min.y, max.y);
    return {x, y, Between(min.z, max.z)};
}

eng::Vector3 QuibMath::Divide(eng::Vector3 vec1, eng::Vector3 vec2) {
    return {vec1.x / vec2.x, vec1.y / vec2.y, vec1.z / vec2.z};
}

eng::Vector3 QuibMath::Divide(float f, eng::Vector3 vec2) {
    return {f / vec2.x, f / vec2.y, f / vec2.z};
}

eng::Rect QuibMath::Scale(eng::Rect rect, float scale) {
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

eng::Rect QuibMath::Scale(eng::Rect rect, eng::Vector2 scale) {
    return {rect.x * scale.x, rect.y * scale.y, rect.width * scale.x, rect.height * scale.y};
}

eng::Rect QuibMath::Scale(eng::Rect rect, eng::Rect scale) {
    return {rect.x * scale.x, rect.y * scale.y, rect.width * scale.width,
            rect.height * scale.height};
}

float QuibMath::Round(float value) {
    const float nearest = std::round(value);  // halves away from zero
    // Only exact halves come here. 2.5 gives 2 * round(1.25) = 2 and 3.5 gives 2 * round(1.75) =
    // 4; the halved value is never itself a half, so the inner round has no tie to break.
    if (std::fabs(value - std::trunc(value)) == 0.5f) return 2.0f * std::round(value / 2.0f);
    return nearest;
}

eng::Vector2 QuibMath::Round(eng::Vector2 vec) { return {Round(vec.x), Round(vec.y)}; }

eng::Vector3 QuibMath::Round(eng::Vector3 vec) {
    return {Round(vec.x), Round(vec.y), Round(vec.z)};
}

eng::Rect QuibMath::Round(eng::Rect rect) {
    return {Round(rect.x), Round(rect.y), Round(rect.width), Round(rect.height)};
}

}  // namespace kit
