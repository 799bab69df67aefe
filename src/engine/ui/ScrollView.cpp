/*
 * Turns a drag into movement of the content within the limits of the view. The begin handler
 * records the press point, the content's extent in the view's space and its anchored position.
 * Each later move is worked out afresh from that snapshot, so clamped steps do not add up to a
 * drift. Other pointers are ignored until the drag in progress ends.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace eng {

// On one axis, a view from 0 to 100 and content from -50 to 150 allow offsets from -50 to 50, so a
// drag of 80 gives 50 and the content's low edge meets the view's.
float ScrollView::Clamp(float offset, Span view, Span content) {
    // Unusable bounds (a collapsed transform) move nothing.
    if (!(content.max - content.min >= view.max - view.min) || !std::isfinite(offset)) return 0;
    // The size check above keeps the lower bound from exceeding the upper, which std::clamp
    // requires.
    return std::clamp(offset, view.max - content.max, view.min - content.min);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsActiveAndEnabled() || dragging_ || !content) return;
    const UiRect* view = GetComponent<UiRect>();
    if (!view) return;
    if (Canvas* canvas = Canvas::RootOf(*Owner())) canvas->Layout();
    if (!view->HasValidRect() || !content->HasValidRect()) return;
    // From the press on, so that the content keeps to the finger past the drag threshold.
    const std::optional<Vector2> press = view->ScreenToLocalPoint(event.pressPosition);
    if (!press) return;
    // The content's corners in the view's space.
    const Rect r = content->GetRect();
    const Transform& from = content->GetTransform();
    const Transform& into = GetTransform();
    // The spans start inverted so that the first corner sets both ends. All four corners are
    // needed because a turned content's extremes can lie at any of them.
    constexpr float far = std::numeric_limits<float>::infinity();
    contentX_ = {far, -far};
    contentY_ = {far, -far};
    for (const Vector3 corner : {Vector3{r.x, r.y, 0}, Vector3{r.XMax(), r.y, 0},
                                 Vector3{r.x, r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0}}) {
        const Vector3 p = into.InverseTransformPoint(from.TransformPoint(corner));
        contentX_ = {std::min(contentX_.min, p.x), std::max(contentX_.max, p.x)};
        contentY_ = {std::min(contentY_.min, p.y), std::max(contentY_.max, p.y)};
    }
    dragging_ = true;
    pointerId_ = event.pointerId;
    pressPoint_ = *press;
    contentStart_ = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || event.pointerId != pointerId_ || !content) return;
    const UiRect* view = GetComponent<UiRect>();
    const std::optional<Vector2> point =
        view ? view->ScreenToLocalPoint(event.position) : std::nullopt;
    if (!point) return;
    const Rect r = view->GetRect();
    const Vector2 offset{
        horizontal ? Clamp(point->x - pressPoint_.x, {r.x, r.XMax()}, contentX_) : 0,
        vertical ? Clamp(point->y - pressPoint_.y, {r.y, r.YMax()}, contentY_) : 0};
    // The offset is in the view's space; the content moves in its parent's.
    const Transform& viewTransform = GetTransform();
    // Two points are converted and subtracted so that the transforms' translation drops out and
    // only the movement remains.
    const Vector3 worldFrom = viewTransform.TransformPoint({});
    const Vector3 worldTo = viewTransform.TransformPoint({offset.x, offset.y, 0});
    Vector3 move = worldTo - worldFrom;
    if (const Transform* parent = content->GetTransform().Parent())
        move = parent->InverseTransformPoint(worldTo) - parent->InverseTransformPoint(worldFrom);
    const Vector2 position = contentStart_ + Vector2{move.x, move.y};
    // A finger that moves on while the content is held at an edge fires no event.
    if (position == content->AnchoredPosition()) return;
    content->SetAnchoredPosition(position);
    onValueChanged.Invoke(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.pointerId == pointerId_) dragging_ = false;
}

void ScrollView::OnDeactivated() { dragging_ = false; }

}  // namespace eng
