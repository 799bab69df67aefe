/*
 * Stores local poses alone and works out world values by climbing the parent links on each call,
 * so moving a parent needs no update of its children. The world setters go the other way and turn
 * a world value into a local one through the current parent. A link is held at both ends, in
 * parent_ and in the parent's children_, and SetParent and Detach change the two together.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace eng {

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as its own child here; SetParent relies on that to refuse itself as parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::Detach() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The world pose has to be read before the links change, since afterwards the same calls would
    // measure against the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    Detach();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale is parent times local, so a world scale of 6 under a parent of 2 needs a
        // local 3.
        localScale_ = parent ? Vector3::InverseScale(scale, parent->LossyScale()) : scale;
    }
    owner_->OnParentChanged();
}

int Transform::SiblingIndex() const {
    if (!parent_) return owner_->RootIndex();
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the removal, when the list is one shorter. Moving A to 2 in A, B, C leaves B,
    // C and inserts at their end: B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Takes the first child of each name and does not go back to try a sibling of the same name. An
// empty path gives this transform, and so "Panel/" finds Panel.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->owner_->Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    // World rotation is parent times local, so the parent's inverse must stand on the left;
    // quaternion products depend on order.
    localRotation_ = parent_ ? parent_->Rotation().Inverse() * world : world;
}

Vector3 Transform::LossyScale() const {
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::WorldPose::ToWorld(Vector3 local) const {
    // Scale, then rotate, then move; ToLocal undoes these in reverse order.
    return position + rotation * Vector3::Scale(scale, local);
}

Vector3 Transform::WorldPose::ToLocal(Vector3 world) const {
    return Vector3::InverseScale(rotation.Inverse() * (world - position), scale);
}

Vector3 Transform::TransformPoint(Vector3 local) const { return Pose().ToWorld(local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return Pose().ToLocal(world); }

Vector3 Transform::TransformVector(Vector3 local) const {
    return Rotation() * Vector3::Scale(LossyScale(), local);
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    return Vector3::InverseScale(Rotation().Inverse() * world, LossyScale());
}

Bounds Transform::TransformBounds(const Bounds& local) const {
    const Vector3 lo = local.Min(), hi = local.Max();
    Bounds world{TransformPoint(lo), {}};
    // Bits 1, 2 and 4 pick the high x, y and z: corner 5 is high x, low y, high z. Corner 0
    // already seeded the box. All eight are needed because a rotation can make any of them the
    // outermost.
    for (int corner = 1; corner < 8; ++corner) {
        world.Encapsulate(TransformPoint(
            {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
    }
    return world;
}

}  // namespace eng
