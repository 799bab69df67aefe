#pragma once
// Draws a line through its positions, which are world points or, without useWorldSpace, points in
// the object's own space.
#include <vector>

#include "engine/gfx/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    // The line's width in world units at its first and last point, varying evenly between.
    float startWidth = 0.1f;
    float endWidth = 0.1f;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("useWorldSpace", useWorldSpace);
        v("startWidth", startWidth);
        v("endWidth", endWidth);
        v("positions", positions_);
    }

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or cuts the line.
    void SetPositionCount(int count) {
        positions_.resize(count > 0 ? static_cast<size_t>(count) : 0);
    }
    const std::vector<Vector3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    // Points outside the line are ignored (with an error logged) or read as the origin.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);

protected:
    Bounds LocalBounds() const override;
    bool BoundsInWorld() const override { return useWorldSpace; }

private:
    bool Check(int index) const;
    std::vector<Vector3> positions_;
};

}  // namespace eng
