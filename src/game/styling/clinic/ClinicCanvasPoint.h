#pragma once
// Points of a tool's content given in its canvas's own space.
#include "engine/Geometry.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace game::clinic {

// The canvas point (local to the object's root canvas) in the object's parent space; the point
// itself when the object has no canvas or no parent.
[[nodiscard]] eng::Vector3 CanvasPointInParent(const eng::SceneObject& object,
                                               eng::Vector3 canvasPoint);

}  // namespace game::clinic
