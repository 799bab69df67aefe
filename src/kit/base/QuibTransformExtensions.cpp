/*
 * Moves a transform along one axis or by an offset, in world or local space, and relayers or
 * destroys the objects below it. The single-axis setters read the whole position, change one
 * component and write it back, while the single-axis adders go through a vector sum. No state is
 * kept here; the transform passed in holds it all.
 */
#include "kit/base/QuibTransformExtensions.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace kit {
namespace {
// The conditional yields a reference to one component, so the assignment writes into v itself; an
// axis other than 0 or 1 lands on z.
void SetAxis(eng::Vector3& v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}
void SetWorldAxis(eng::Transform& trans, int axis, float value) {
    eng::Vector3 p = trans.Position();
    SetAxis(p, axis, value);
    trans.SetPosition(p);
}
// With local position (1, 2, 3), axis 1 and value 9 give (1, 9, 3).
void SetLocalAxis(eng::Transform& trans, int axis, float value) {
    eng::Vector3 p = trans.LocalPosition();
    SetAxis(p, axis, value);
    trans.SetLocalPosition(p);
}
}  // namespace

void QuibTransformExtensions::Set_X(eng::Transform& trans, float x) { SetWorldAxis(trans, 0, x); }
void QuibTransformExtensions::Set_Y(eng::Transform& trans, float y) { SetWorldAxis(trans, 1, y); }
void QuibTransformExtensions::Set_Z(eng::Transform& trans, float z) { SetWorldAxis(trans, 2, z); }
void QuibTransformExtensions::SetLocal_X(eng::Transform& trans, float x) {
    SetLocalAxis(trans, 0, x);
}
void QuibTransformExtensions::SetLocal_Y(eng::Transform& trans, float y) {
    SetLocalAxis(trans, 1, y);
}
void QuibTransformExtensions::SetLocal_Z(eng::Transform& trans, float z) {
    SetLocalAxis(trans, 2, z);
}

void QuibTransformExtensions::Add(eng::Transform& trans, eng::Vector3 add) {
    trans.SetPosition(trans.Position() + add);
}
void QuibTransformExtensions::Add_X(eng::Transform& trans, float x) { Add(trans, {x, 0, 0}); }
void QuibTransformExtensions::Add_Y(eng::Transform& trans, float y) { Add(trans, {0, y, 0}); }
void QuibTransformExtensions::Add_Z(eng::Transform& trans, float z) { Add(trans, {0, 0, z}); }
// The offset is added in the parent's space, so under a rotated or scaled parent it moves the
// object differently from Add with the same numbers.
void QuibTransformExtensions::AddLocal(eng::Transform& trans, eng::Vector3 offset) {
    trans.SetLocalPosition(trans.LocalPosition() + offset);
}
void QuibTransformExtensions::AddLocal_X(eng::Transform& trans, float x) {
    AddLocal(trans, {x, 0, 0});
}
void QuibTransformExtensions::AddLocal_Y(eng::Transform& trans, float y) {
    AddLocal(trans, {0, y, 0});
}
void QuibTransformExtensions::AddLocal_Z(eng::Transform& trans, float z) {
    AddLocal(trans, {0, 0, z});
}

// Recurses through SetSelfAndChildLayer and stops at transforms without children.
void QuibTransformExtensions::SetChildLayer(eng::Transform& target, int layer) {
    for (eng::Transform* child : target.Children()) SetSelfAndChildLayer(*child, layer);
}

void QuibTransformExtensions::SetSelfAndChildLayer(eng::Transform& target, int layer) {
    target.Owner()->SetLayer(layer);
    SetChildLayer(target, layer);
}

void QuibTransformExtensions::RemoveAllChildren(eng::Transform& target) {
    for (eng::Transform* child : target.Children()) eng::SceneObject::Destroy(child->Owner());
}

}  // namespace kit
