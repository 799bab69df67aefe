#pragma once
// Places the active children of its object's rect in cells of one size, left to right, then top
// to bottom from the top left, inside the padding and with spacing between cells. The columns
// are a fixed count or as many as fit in the rect's width. It places them while enabled, each
// time its rect, its settings or the list of active children changed; it sets each child's
// anchors to the top left and its size to the cell, keeping its pivot and depth. Settings that
// are not finite place nothing.
#include <vector>

#include "engine/Geometry.h"
#include "engine/ui/UiLayoutBehaviour.h"

namespace eng {

struct UiPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(const UiPadding&, const UiPadding&) = default;

    template <class V>
    void Fields(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1 };

class GridLayout : public UiLayoutBehaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("padding", padding_);
        v("cellSize", cellSize_);
        v("spacing", spacing_);
        v("constraint", constraint_);
        v("constraintCount", constraintCount_);
        Changed();
    }

    UiPadding Padding() const { return padding_; }
    Vector2 CellSize() const { return cellSize_; }
    Vector2 Spacing() const { return spacing_; }
    GridConstraint Constraint() const { return constraint_; }
    int ConstraintCount() const { return constraintCount_; }
    void SetPadding(UiPadding padding) { Change(padding_, padding); }
    void SetCellSize(Vector2 size) { Change(cellSize_, size); }
    void SetSpacing(Vector2 spacing) { Change(spacing_, spacing); }
    void SetConstraint(GridConstraint constraint) { Change(constraint_, constraint); }
    void SetConstraintCount(int count) { Change(constraintCount_, count); }

    // The number of columns for `count` children in a rect of that width (at least 1).
    [[nodiscard]] int ColumnCount(float width, int count) const;

    void Arrange(UiRect& rect) override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Changed();
    }
    void Changed() override;
    [[nodiscard]] bool Finite() const;

    UiPadding padding_;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;

    // What the children were last placed for.
    std::vector<UiRect*> placed_;
    Rect placedIn_{};
    bool dirty_ = true;
};

}  // namespace eng
