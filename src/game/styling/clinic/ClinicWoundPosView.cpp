/*
 * Retries each frame until RootBone is set and the named bone is found under it, then attaches
 * once; ObjParent being set ends the search.
 */
#include "game/styling/clinic/ClinicWoundPosView.h"

#include "engine/SceneObject.h"
#include "foundation/tree/TransformExtensions.h"

namespace game::clinic {

eng::Renderer* ClinicWoundPosView::Renderer() {
    if (!_renderer) _renderer = Owner()->GetComponentInChildren<eng::Renderer>(true);
    return _renderer.Get();
}

void ClinicWoundPosView::Tick() {
    if (ObjParent || !RootBone) return;
    // Not found yet: look again next frame.
    eng::Transform* bone =
        foundation::TransformExtensions::FindNode(RootBone->GetTransform(), BoneName, true);
    if (!bone) return;
    ObjParent = bone->Owner();
    eng::Transform& own = GetTransform();
    own.SetParent(bone, true);
    // Local values are relative to the parent, so they are written after the mark has moved under
    // the bone.
    own.SetLocalPosition(pos);
    own.SetLocalEulerAngles(rotate);
}

}  // namespace game::clinic
