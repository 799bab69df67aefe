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

// Tried one coordinate at a time, since most targets are missed. An overlay's ray counts on both
// sides of a rect; a camera sees only what is before it.
bool UiHitList::Target::Meets(const Projection& ray, bool bothSides) const {
    if (ray.direction.z == 0) return false;
    const float distance = -(ray.origin.z + offset.z) / ray.direction.z;
    if (!bothSides && distance < 0) return false;
    const float x = ray.origin.x + offset.x + ray.direction.x * distance;
    if (x < rect.x || x > rect.XMax()) return false;
    const float y = ray.origin.y + offset.y + ray.direction.y * distance;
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
        // Each canvas's targets have linear parts of their own, so only those are projected.
        const uint32_t firstLinear = begin < end ? targets_[begin].linear : 0;
        const uint32_t endLinear = begin < end ? targets_[end - 1].linear + 1 : 0;
        for (uint32_t l = firstLinear; l < endLinear; ++l) {
            const Linear& m = linears_[l];
            projections_[l] = {
                {Vector3::Dot(m.rowX, ray.origin), Vector3::Dot(m.rowY, ray.origin),
                 Vector3::Dot(m.rowZ, ray.origin)},
                {Vector3::Dot(m.rowX, ray.direction), Vector3::Dot(m.rowY, ray.direction),
                 Vector3::Dot(m.rowZ, ray.direction)}};
        }
        for (size_t i = end; i-- > begin;) {
            const Target& target = targets_[i];
            if (target.Meets(projections_[target.linear], bothSides))
                hits.push_back(target.graphic);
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
    linears_.clear();
    for (Canvas* canvas : Canvas::RootsInDrawOrder()) {
        canvas->Layout();
        const Transform& transform = canvas->GetTransform();
        Collect(*canvas->Owner(), Affine::Into(transform.Parent()));
        roots_.push_back({canvas, CanvasKey::Of(*canvas), targets_.size()});
    }
    projections_.resize(linears_.size());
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
    // An object scaled to nothing in the plane shows nothing and takes no hits; its map would
    // fold every point onto its origin.
    const Vector3 scale = transform.LocalScale();
    if (blocked || (rect && !rect->HasValidRect()) || scale.x == 0 || scale.y == 0) return;
    nodes_[index].pruned = false;
    const Affine map = parentMap.Into(transform);
    if (rect && target) AddTarget(target, rect->GetRect(), map);
    for (Transform* child : transform.Children()) Collect(*child->Owner(), map);
}

void UiHitList::AddTarget(Graphic* graphic, Rect rect, const Affine& m) {
    const Linear linear{{m.x.x, m.y.x, m.z.x}, {m.x.y, m.y.y, m.z.y}, {m.x.z, m.y.z, m.z.z}};
    // Targets in a row that share a linear part (and only those of one canvas: a new canvas
    // starts with a new one) share its entry.
    const bool shared = !linears_.empty() && !targets_.empty() &&
                        (roots_.empty() || targets_.size() > roots_.back().targetsEnd) &&
                        std::memcmp(&linears_.back(), &linear, sizeof(Linear)) == 0;
    if (!shared) linears_.push_back(linear);
    targets_.push_back(
        {graphic, rect, static_cast<uint32_t>(linears_.size() - 1), {m.t.x, m.t.y, m.t.z}});
}

}  // namespace eng
