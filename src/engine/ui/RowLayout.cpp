/*
 * Lays a row out in two passes: the first measures the active children and sums their widths, the
 * second places them from the left edge that sum gives.
 */
#include "engine/ui/RowLayout.h"

#include <cmath>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace eng {

void RowLayout::SetSpacing(float spacing) {
    if (spacing_ == spacing) return;
    spacing_ = spacing;
    Changed();
}

void RowLayout::Arrange(UiRect& rect) {
    if (!IsActiveAndEnabled() || ArrangedRect() != &rect || !std::isfinite(spacing_)) return;
    struct Cell {
        UiRect* rect;
        float width;
    };
    std::vector<Cell> cells;
    float total = 0;
    for (const Transform* child : rect.GetTransform().Children()) {
        const SceneObject& object = *child->Owner();
        if (!object.ActiveSelf()) continue;
        UiRect* cell = UiRect::Of(object);
        if (!cell) continue;
        const Text* text = object.GetComponentInChildren<Text>();
        const float width = text ? text->PreferredWidth() : cell->SizeDelta().x;
        // No spacing before the first cell, so the row has one gap fewer than cells.
        total += (cells.empty() ? 0 : spacing_) + width;
        cells.push_back({cell, width});
    }
    // Anchored at the rect's centre, a cell's x counts from there.
    float left = -total / 2;
    for (const Cell& cell : cells) {
        UiRect& r = *cell.rect;
        r.SetAnchorMin({0.5f, r.AnchorMin().y});
        r.SetAnchorMax({0.5f, r.AnchorMax().y});
        r.SetSizeDelta({cell.width, r.SizeDelta().y});
        // Adding the pivot's share turns a left edge into a pivot position. Widths 100 and 50 with
        // spacing 10 total 160: the cells start at -80 and 30, and centred pivots land at -30 and
        // 55.
        r.SetAnchoredPosition({left + r.Pivot().x * cell.width, r.AnchoredPosition().y});
        left += cell.width + spacing_;
    }
}

}  // namespace eng
