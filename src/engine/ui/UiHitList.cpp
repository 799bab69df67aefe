#include "engine/ui/UiHitList.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace eng {

UiHitList::Target::Target(Graphic* g, Rect r, const Affine& m)
    : graphic(g),
      rect(r),
      rowX{m.x.x, m.y.x, m.z.x},
      rowY{m.x.y, m.y.y, m.z.y},
      rowZ{m.x.z, m.y.z, m.z.z},
      offset(m.t) {}

// Where the ray meets the rect's plane (local z = 0), tried one coordinate at a time since most
// targets are missed. An overlay's ray counts on both sides of a rect; a camera sees only what is
// before it.
bool UiHitList::Target::Meets(const Ray& ray, bool bothSides) const {
    const float dz = Vector3::Dot(rowZ, ray.direction);
    if (dz == 0) return false;
    const float distance = -(Vector3::Dot(rowZ, ray.origin) + offset.z) / dz;
    if (!bothSides && distance < 0) return false;
    const float x =
        Vector3::Dot(rowX, ray.origin) + offset.x + Vector3::Dot(rowX, ray.direction) * distance;
    if (x < rect.x || x > rect.XMax()) return false;
    const float y =
        Vector3::Dot(rowY, ray.origin) + offset.y + Vector3::Dot(rowY, ray.direction) * distance;
    return y >= rect.y && y <= rect.YMax();
}

UiHitList::Pose::Pose(const Transform& transform)
    : position(transform.LocalPosition()),
      rotation(transform.LocalRotation()),
      scale(transform.LocalScale()) {}

bool UiHitList::Pose::Same(const Pose& other) const {
    static_assert(sizeof(Pose) == 10 * sizeof(float));
    return std::memcmp(this, &other, sizeof(Pose)) == 0;
}

UiHitList::Affine UiHitList::Affine::Into(const Transform& child) const {
    const Quaternion inverse = child.LocalRotation().Inverse();
    const Vector3 scale = child.LocalScale();
    auto local = [&](Vector3 v) { return Vector3::InverseScale(inverse * v, scale); };
    return {local(x), local(y), local(z), local(t - child.LocalPosition())};
}

UiHitList::Affine UiHitList::Affine::Into(const Transform* holder) {
    if (!holder) return {};
    const Vector3 o = holder->InverseTransformPoint({});
    return {holder->InverseTransformPoint({1, 0, 0}) - o,
            holder->InverseTransformPoint({0, 1, 0}) - o,
            holder->InverseTransformPoint({0, 0, 1}) - o, o};
}

UiHitList::CanvasKey UiHitList::CanvasKey::Of(const Canvas& canvas) {
    CanvasKey key;
    key.mode = canvas.renderMode;
    key.sortingOrder = canvas.sortingOrder;
    key.planeDistance = canvas.planeDistance;
    key.referenceHeight = canvas.referenceHeight;
    key.screenWidth = Screen::Width();
    key.screenHeight = Screen::Height();
    key.camera = canvas.EventCamera();
    if (key.camera) {
        const Transform& pose = key.camera->GetTransform();
        key.cameraPosition = pose.Position();
        key.cameraRotation = pose.Rotation();
        key.fieldOfView = key.camera->fieldOfView;
        key.orthographicSize = key.camera->orthographicSize;
        key.orthographic = key.camera->orthographic;
        key.cameraRect = key.camera->rect;
        key.pixelWidth = key.camera->PixelWidth();
        key.pixelHeight = key.camera->PixelHeight();
    }
    key.holder = Affine::Into(canvas.GetTransform().Parent());
    return key;
}

std::vector<Graphic*> UiHitList::HitAll(Vector2 screen) {
    if (!Unchanged()) Rebuild();
    std::vector<Graphic*> hits;
    // Front to back: the last drawn is the front-most.
    size_t end = targets_.size();
    for (auto root = roots_.rbegin(); root != roots_.rend(); ++root) {
        const size_t begin = root + 1 == roots_.rend() ? 0 : (root + 1)->targetsEnd;
        const Ray ray = root->canvas->ScreenPointToRay(screen);
        const bool bothSides = root->key.camera == nullptr;
        for (size_t i = end; i-- > begin;) {
            if (targets_[i].Meets(ray, bothSides)) hits.push_back(targets_[i].graphic);
        }
        end = begin;
    }
    return hits;
}

bool UiHitList::Unchanged() {
    if (builtVersion_ != version_) return false;
    size_t node = 0;
    for (const Root& root : roots_) {
        if (!(CanvasKey::Of(*root.canvas) == root.key)) return false;
        if (!SameSubtree(root.canvas->GetTransform(), node)) return false;
    }
    return std::all_of(switches_.begin(), switches_.end(),
                       [](const Switch& s) { return *s.flag == s.value; });
}

bool UiHitList::SameSubtree(const Transform& transform, size_t& node) {
    if (node >= nodes_.size()) return false;
    const Node& n = nodes_[node++];
    if (n.transform != &transform || !n.pose.Same(Pose(transform)) ||
        n.active != transform.Owner()->ActiveSelf())
        return false;
    if (n.pruned) return true;
    if (n.children != transform.ChildCount()) return false;
    for (const Transform* child : transform.Children()) {
        if (!SameSubtree(*child, node)) return false;
    }
    return true;
}

void UiHitList::Rebuild() {
    roots_.clear();
    nodes_.clear();
    switches_.clear();
    targets_.clear();
    for (Canvas* canvas : Canvas::RootsInDrawOrder()) {
        canvas->Layout();
        const Transform& transform = canvas->GetTransform();
        Collect(*canvas->Owner(), Affine::Into(transform.Parent()));
        roots_.push_back({canvas, CanvasKey::Of(*canvas), targets_.size()});
    }
    // Laying out may itself have changed rects (grids place their children).
    builtVersion_ = version_;
}

// Depth first in drawing order. The map from world space is carried down from parent to child;
// components are walked in place: this runs for every UI object when anything changed.
void UiHitList::Collect(SceneObject& object, const Affine& parentMap) {
    const Transform& transform = object.GetTransform();
    const size_t index = nodes_.size();
    nodes_.push_back(
        {&transform, Pose(transform), transform.ChildCount(), object.ActiveSelf(), true});
    if (!object.ActiveInHierarchy()) return;
    const UiRect* rect = nullptr;
    Graphic* target = nullptr;
    bool blocked = false;
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        // Rects and groups are final classes: their types identify them, which is quicker.
        const std::type_info& type = typeid(*c);
        if (type == typeid(UiRect)) {
            if (!rect) rect = static_cast<const UiRect*>(c);
        } else if (type == typeid(CanvasGroup)) {
            auto* group = static_cast<CanvasGroup*>(c);
            switches_.push_back({&group->blocksRaycasts, group->blocksRaycasts});
            blocked = blocked || !group->blocksRaycasts;
        } else if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            switches_.push_back({&graphic->raycastTarget, graphic->raycastTarget});
            if (!target && graphic->raycastTarget && graphic->IsActiveAndEnabled())
                target = graphic;
        }
    }
    if (blocked || (rect && !rect->HasValidRect())) return;
    nodes_[index].pruned = false;
    const Affine map = parentMap.Into(transform);
    if (rect && target) targets_.emplace_back(target, rect->GetRect(), map);
    for (Transform* child : transform.Children()) Collect(*child->Owner(), map);
}

}  // namespace eng
