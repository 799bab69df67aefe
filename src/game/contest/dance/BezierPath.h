#pragma once
// A smooth curve through sampled stroke points: a chain of cubic Bezier curves, curve k on the
// control points 3k .. 3k + 3, drawn as a polyline by adaptive subdivision. Points that are not
// finite are dropped, from the input and from the drawing.
#include <vector>

#include "engine/Math.h"

namespace game {

class BezierPath {
public:
    // Intervals whose ends lie closer than this (squared) are not split.
    static constexpr float MINIMUM_SQR_DISTANCE = 0.01f;
    // A midpoint whose directions to the ends are more opposite than this is on their line.
    static constexpr float DIVISION_THRESHOLD = -0.99f;
    // Splits of one curve go no deeper than this, so a curve of huge or degenerate points (whose
    // distances overflow) still ends: at most 2^depth - 1 inner points a curve.
    static constexpr int MAXIMUM_DEPTH = 12;

    // Control points through the points, the tangent at each inner point along its neighbours'
    // chord, the handles `scale` times the neighbouring segments. Fewer than 2 finite points give
    // none (the curve count keeps its previous value).
    void Interpolate(const std::vector<eng::Vector3>& points, float scale);
    // The curves in order as one polyline, each curve's first point after the first dropped.
    [[nodiscard]] std::vector<eng::Vector3> GetDrawingPoints2() const;

    const std::vector<eng::Vector3>& ControlPoints() const { return controlPoints; }
    int CurveCount() const { return _curveCount; }

private:
    eng::Vector3 CalculateBezierPoint(int curve, float t) const;
    // Appends the inner points of (t0, t1) in order.
    void FindDrawingPoints(int curve, float t0, float t1, int depth,
                           std::vector<eng::Vector3>& points) const;

    std::vector<eng::Vector3> controlPoints;
    int _curveCount = 0;
};

}  // namespace game
