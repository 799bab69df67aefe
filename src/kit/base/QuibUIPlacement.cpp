#include "kit/base/QuibUIPlacement.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/UiRect.h"

namespace kit {

namespace {

// The point of the parent's space that an anchored position of zero puts the pivot at.
eng::Vector2 AnchorReference(const eng::UiRect& rect, const eng::Transform& transform) {
    const eng::Transform* parent = transform.Parent();
    const eng::UiRect* parentRect = parent ? eng::UiRect::Of(*parent->Owner()) : nullptr;
    if (!parentRect) return {};
    const eng::Rect area = parentRect->GetRect();
    const float x0 = area.x + area.width * rect.AnchorMin().x;
    const float x1 = area.x + area.width * rect.AnchorMax().x;
    const float y0 = area.y + area.height * rect.AnchorMin().y;
    const float y1 = area.y + area.height * rect.AnchorMax().y;
    return {x0 + (x1 - x0) * rect.Pivot().x, y0 + (y1 - y0) * rect.Pivot().y};
}

}  // namespace

void QuibUIPlacement::SetLocalPosition(eng::SceneObject& object, eng::Vector3 local) {
    eng::Transform& transform = object.GetTransform();
    transform.SetLocalPosition(local);
    if (eng::UiRect* rect = eng::UiRect::Of(object)) {
        const eng::Vector2 reference = AnchorReference(*rect, transform);
        rect->SetAnchoredPosition3D({local.x - reference.x, local.y - reference.y, local.z});
    }
}

void QuibUIPlacement::SetPosition(eng::SceneObject& object, eng::Vector3 world) {
    const eng::Transform* parent = object.GetTransform().Parent();
    SetLocalPosition(object, parent ? parent->InverseTransformPoint(world) : world);
}

}  // namespace kit
