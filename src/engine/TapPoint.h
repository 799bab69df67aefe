#pragma once
// Where a player would touch an object: for a UI object, the centre of its laid-out rect, as its
// canvas is seen; for an object of the 3-D world, the centre of its collider's bounds, as the
// front-most screen camera that draws its layer and takes its touches sees it. The test driver and
// the input script both tap through this, so they agree on what a tap hits.
// Its body is in engine/frame/TapPoint.cpp, which wires the floors above the root.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace eng {

class SceneObject;

// The object's path from its root, as FindTapPoint (and so TapObject) takes it.
[[nodiscard]] std::string PathOf(const SceneObject& object);

// The screen point, or no point with `error` saying why: the object is missing or inactive, has
// neither a laid-out rect under a canvas nor an enabled collider seen by a camera, or another
// object (UI first) is hit first there.
[[nodiscard]] std::optional<Vector2> FindTapPoint(std::string_view path, std::string& error);

}  // namespace eng
