/*
 * Converts through world space: the point goes out through the root canvas's transform and back in
 * through the inverse of the object's parent, giving a local position.
 */
#include "game/styling/clinic/ClinicCanvasPoint.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace game::clinic {

eng::Vector3 CanvasPointInParent(const eng::SceneObject& object, eng::Vector3 canvasPoint) {
    const eng::Canvas* canvas = eng::Canvas::RootOf(object);
    const eng::Transform* parent = object.GetTransform().Parent();
    if (!canvas || !parent) return canvasPoint;
    return parent->InverseTransformPoint(canvas->GetTransform().TransformPoint(canvasPoint));
}

}  // namespace game::clinic
