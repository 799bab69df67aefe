/*
 * Turns anchors, pivot, anchored position and size delta into a rect around the element's own
 * pivot and a local position in its parent's space. Setters only store the value, mark the rect
 * changed and invalidate the hit list, so results show after the next layout. A layout enters at
 * LayoutAsRoot and descends through LayoutChildren and Layout, each rect settled before it is
 * handed to its children.
 */
#include "engine/ui/UiRect.h"

#include <cmath>
#include <typeinfo>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiHitList.h"

namespace eng {

namespace {

bool Usable(float size) { return std::isfinite(size) && size >= 0; }

}  // namespace

UiRect::UiRect() { UiHitList::Invalidate(); }

UiRect::~UiRect() { UiHitList::Invalidate(); }

UiRect* UiRect::Of(const SceneObject& object) {
    // The class is final, so its type identifies it.
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (typeid(*c) == typeid(UiRect)) return static_cast<UiRect*>(c);
    }
    return nullptr;
}

void UiRect::MarkChanged() {
    changed_ = true;
    UiHitList::Invalidate();
}

Vector2 UiRect::OffsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x,
            anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 UiRect::OffsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moving one corner keeps the other where it is.
void UiRect::SetOffsetMin(Vector2 v) {
    // With pivot 0.5, size 100 and position 0 the corners lie at -50 and 50. Setting the minimum
    // to -30 gives offset 20, size 80 and position 10, so the maximum stays at 50.
    const Vector2 offset = v - OffsetMin();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(AnchoredPosition() +
                        Vector2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)});
}

void UiRect::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(AnchoredPosition() + Vector2{offset.x * pivot_.x, offset.y * pivot_.y});
}

Vector3 UiRect::WorldCenter() const {
    const Vector2 c = rect_.Center();
    return GetTransform().TransformPoint({c.x, c.y, 0});
}

std::optional<Vector2> UiRect::ScreenToLocalPoint(Vector2 screen) const {
    const Canvas* canvas = Canvas::RootOf(*Owner());
    if (!canvas) return std::nullopt;
    const Ray ray = canvas->ScreenPointToRay(screen);
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.InverseTransformPoint(ray.origin);
    const Vector3 direction = transform.InverseTransformPoint(ray.origin + ray.direction) - origin;
    if (direction.z == 0) return std::nullopt;
    // May be negative: a plane behind the ray's origin still yields a point.
    const float distance = -origin.z / direction.z;
    return Vector2{origin.x + direction.x * distance, origin.y + direction.y * distance};
}

void UiRect::Layout(Rect parent) {
    if (changed_ || !(parent == lastParent_)) Compute(parent);
    // Children are visited even when this rect was kept, since one further down may have changed.
    if (valid_) LayoutChildren();
}

void UiRect::LayoutAsRoot(Vector2 size) {
    // Only the rect is set here; unlike in Compute, the local position is left alone.
    const Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    if (!(rect == rect_) || changed_) {
        rect_ = rect;
        valid_ = Usable(size.x) && Usable(size.y);
        changed_ = false;
        ++layoutCount_;
    }
    if (valid_) LayoutChildren();
}

Rect UiRect::AnchorArea(Rect parent) const {
    const float x0 = parent.x + parent.width * anchorMin_.x;
    const float x1 = parent.x + parent.width * anchorMax_.x;
    const float y0 = parent.y + parent.height * anchorMin_.y;
    const float y1 = parent.y + parent.height * anchorMax_.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 UiRect::AnchorReference(Rect parent) const {
    const Rect area = AnchorArea(parent);
    return {area.x + area.width * pivot_.x, area.y + area.height * pivot_.y};
}

void UiRect::Compute(Rect parent) {
    lastParent_ = parent;
    changed_ = false;
    ++layoutCount_;
    const Rect area = AnchorArea(parent);
    const float width = area.width + sizeDelta_.x;
    const float height = area.height + sizeDelta_.y;
    valid_ = Usable(width) && Usable(height);
    // The former rect and local position stay in place, so HasValidRect must be asked before
    // GetRect is relied on.
    if (!valid_) return;
    // A parent 200 wide with anchors 0 and 1 and a size delta of -20 gives width 180; pivot 0.5
    // then puts the left edge at -90.
    rect_ = {-pivot_.x * width, -pivot_.y * height, width, height};
    const Vector2 reference = AnchorReference(parent);
    GetTransform().SetLocalPosition({reference.x + anchoredPosition_.x,
                                     reference.y + anchoredPosition_.y, anchoredPosition_.z});
}

void UiRect::LayoutChildren() {
    // Arranging first lets the loop below pick up whatever the group changed on the children in
    // this same pass.
    if (layoutGroup_) layoutGroup_->Arrange(*this);
    for (Transform* child : GetTransform().Children()) {
        // A child without a rect ends the descent there, even when objects under it have one.
        if (UiRect* rect = Of(*child->Owner())) rect->Layout(rect_);
    }
}

}  // namespace eng
