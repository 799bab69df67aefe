/*
 * Writes the local position first and then, for an object with a rect, the anchored position that
 * matches it; world positions are converted to local ones and take the same path.
 */
#include "kit/base/QuibUIPlacement.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/UiRect.h"

namespace kit {

void QuibUIPlacement::SetLocalPosition(eng::SceneObject& object, eng::Vector3 local) {
    eng::Transform& transform = object.GetTransform();
    transform.SetLocalPosition(local);
    if (eng::UiRect* rect = eng::UiRect::Of(object)) {
        const eng::Transform* parent = transform.Parent();
        const eng::UiRect* parentRect = parent ? eng::UiRect::Of(*parent->Owner()) : nullptr;
        // Without a parent rect the reference is zero and the anchored position equals the local
        // one. A reference of (50, 20) turns local (80, 20, 5) into (30, 0, 5).
        const eng::Vector2 reference =
            parentRect ? rect->AnchorReference(parentRect->GetRect()) : eng::Vector2{};
        rect->SetAnchoredPosition3D({local.x - reference.x, local.y - reference.y, local.z});
    }
}

void QuibUIPlacement::SetPosition(eng::SceneObject& object, eng::Vector3 world) {
    const eng::Transform* parent = object.GetTransform().Parent();
    SetLocalPosition(object, parent ? parent->InverseTransformPoint(world) : world);
}

}  // namespace kit
