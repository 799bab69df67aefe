/*
 * Places a rect's active children in rows of equal cells from its upper-left corner. Arrange moves
 * them only when the settings, the children or the area changed since the last pass, and a change
 * made while it cannot run stays marked until it can.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace eng {

int GridLayout::ColumnCount(float width, int count) const {
    if (constraint_ == GridConstraint::FixedColumnCount) return std::max(constraintCount_, 1);
    const float step = cellSize_.x + spacing_.x;
    // Cells that do not advance would mean dividing by zero or less; all go in one row.
    if (!(step > 0)) return std::max(count, 1);
    // A little slack so that a width made to fit n cells exactly holds n.
    const float fit = (width - padding_.left - padding_.right + spacing_.x) / step + 1e-4f;
    if (!(fit >= 1)) return 1;
    // Capped before the cast, since a float beyond int's range cannot be converted. Width 320,
    // cells of 100 and spacing 10 without padding give 330 / 110, so 3.
    return static_cast<int>(std::min(fit, static_cast<float>(std::max(count, 1))));
}

void GridLayout::Arrange(UiRect& rect) {
    if (!IsActiveAndEnabled() || ArrangedRect() != &rect || !Finite()) return;
    std::vector<UiRect*> children;
    for (const Transform* child : rect.GetTransform().Children()) {
        if (!child->Owner()->ActiveSelf()) continue;
        if (UiRect* r = UiRect::Of(*child->Owner())) children.push_back(r);
    }
    const Rect area = rect.GetRect();
    if (!dirty_ && children == placed_ && area == placedIn_) return;
    dirty_ = false;
    placed_ = children;
    placedIn_ = area;
    const int count = static_cast<int>(children.size());
    const int columns = ColumnCount(area.width, count);
    for (int i = 0; i < count; ++i) {
        UiRect* child = children[static_cast<size_t>(i)];
        const auto column = static_cast<float>(i % columns);
        const auto row = static_cast<float>(i / columns);
        const Vector2 pivot = child->Pivot();
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetSizeDelta(cellSize_);
        // Adds the pivot's share of the cell: with cells of 100, spacing 10 and pivot 0.5, column
        // 1 sits at 110 + 50 = 160. Rows go down, so y is negated.
        child->SetAnchoredPosition(
            {padding_.left + column * (cellSize_.x + spacing_.x) + pivot.x * cellSize_.x,
             -(padding_.top + row * (cellSize_.y + spacing_.y) + (1 - pivot.y) * cellSize_.y)});
    }
}

void GridLayout::Changed() {
    dirty_ = true;
    UiLayoutBehaviour::Changed();
}

bool GridLayout::Finite() const {
    for (const float f : {padding_.left, padding_.right, padding_.top, padding_.bottom, cellSize_.x,
                          cellSize_.y, spacing_.x, spacing_.y}) {
        if (!std::isfinite(f)) return false;
    }
    return true;
}

}  // namespace eng
