#pragma once
// The pose of a scene object and its place in the hierarchy: a parent, ordered children, and the
// local position, rotation and scale relative to the parent. World values are derived on demand.
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Math.h"

namespace eng {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // The transforms returned here belong to their objects, which the world owns.
    SceneObject* Owner() const { return owner_; }
    Transform* Parent() const { return parent_; }
    // Owned by the root object; this one when it has no parent.
    Transform* Root();
    // Moves this transform under `parent` (nullptr: to the root), as its last child. With
    // `worldPositionStays` the world pose is kept and the local pose recomputed; otherwise the
    // local pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;

    size_t ChildCount() const { return children_.size(); }
    // Owned by the child object.
    Transform* GetChild(size_t index) const { return children_.at(index); }
    const std::vector<Transform*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of child names separated by '/', e.g. "Panel/Button".
    // Owned by the descendant's object; null when the path leads nowhere.
    Transform* Find(std::string_view path) const;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // Turns the forward axis toward a world point (no roll); no turn when standing on it.
    void LookAt(Vector3 worldTarget) {
        SetRotation(Quaternion::LookRotation(worldTarget - Position()));
    }
    // The world scale, ignoring skew from rotated parents.
    Vector3 LossyScale() const;

    // The world pose, taken once to map many points while the transform stands still: the same
    // results as TransformPoint and InverseTransformPoint without walking up the parents each time.
    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Vector3 ToWorld(Vector3 local) const;
        Vector3 ToLocal(Vector3 world) const;
    };
    WorldPose Pose() const { return {Position(), Rotation(), LossyScale()}; }

    Vector3 TransformPoint(Vector3 local) const;
    // The world box around a box of this transform's local space.
    Bounds TransformBounds(const Bounds& local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Directions with their length: rotation and scale, no translation.
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;

private:
    friend class SceneObject;
    friend class World;
    void Detach();

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::One();
};

}  // namespace eng
