#pragma once
// Spherical interpolation of rotations, for turning smoothly toward a rotation.
#include "engine/Math.h"

namespace eng {

// The shorter way from a to b, t of it (0 gives a, 1 gives b), normalised.
[[nodiscard]] Quaternion Slerp(Quaternion a, Quaternion b, float t);

}  // namespace eng
