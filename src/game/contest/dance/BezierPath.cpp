/*
 * Fits a chain of cubic curves through points and flattens it to a polyline. Interpolate must run
 * first: it fills the control points and curve count that GetDrawingPoints2 reads. Drawing adds
 * each curve's end point itself and leaves the points between to the recursive FindDrawingPoints,
 * which evaluates the curve through CalculateBezierPoint.
 */
#include "game/contest/dance/BezierPath.h"

#include <cmath>

namespace game {

namespace {

// A vector of length 1e-5 or less becomes zero, which avoids dividing by a vanishing length.
eng::Vector3 Normalised(eng::Vector3 v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v * (1 / length) : eng::Vector3::Zero();
}

float SqrDistance(eng::Vector3 a, eng::Vector3 b) {
    const eng::Vector3 d = a - b;
    return eng::Vector3::Dot(d, d);
}

bool Finite(eng::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void PushFinite(std::vector<eng::Vector3>& points, eng::Vector3 p) {
    if (Finite(p)) points.push_back(p);
}

}  // namespace

void BezierPath::Interpolate(const std::vector<eng::Vector3>& input, float scale) {
    controlPoints.clear();
    std::vector<eng::Vector3> points;
    points.reserve(input.size());
    for (const eng::Vector3& p : input) PushFinite(points, p);
    const size_t n = points.size();
    if (n < 2) return;
    // The two end points store two control points each and every inner point three, so 3 input
    // points give 3 * 3 - 2 = 7.
    controlPoints.reserve(3 * n - 2);
    for (size_t i = 0; i < n; ++i) {
        const eng::Vector3 p = points[i];
        if (i == 0) {
            controlPoints.push_back(p);
            controlPoints.push_back(p + (points[1] - p) * scale);
        } else if (i == n - 1) {
            controlPoints.push_back(p - (p - points[i - 1]) * scale);
            controlPoints.push_back(p);
        } else {
            // One tangent serves both handles, so the curves join without a corner, while each
            // handle's length follows its own segment. With points at x = 0, 10, 30 and scale 0.3
            // the handles of the middle point lie at 7 and 16. If both neighbours coincide, the
            // tangent is zero and the handles fall on the point.
            const eng::Vector3 tangent = Normalised(points[i + 1] - points[i - 1]);
            controlPoints.push_back(p - tangent * (scale * (p - points[i - 1]).Magnitude()));
            controlPoints.push_back(p);
            controlPoints.push_back(p + tangent * (scale * (points[i + 1] - p).Magnitude()));
        }
    }
    // Neighbouring curves share an end point, so 7 control points make (7 - 1) / 3 = 2 curves.
    _curveCount = static_cast<int>((controlPoints.size() - 1) / 3);
}

std::vector<eng::Vector3> BezierPath::GetDrawingPoints2() const {
    std::vector<eng::Vector3> drawing;
    // Control points may have been cleared by a short interpolation while the count stayed.
    const int curves = controlPoints.empty() ? 0 : _curveCount;
    for (int curve = 0; curve < curves; ++curve) {
        // Only the first curve adds its start; a later curve starts at the end point just added.
        if (curve == 0) PushFinite(drawing, CalculateBezierPoint(curve, 0));
        FindDrawingPoints(curve, 0, 1, 0, drawing);
        PushFinite(drawing, CalculateBezierPoint(curve, 1));
    }
    return drawing;
}

eng::Vector3 BezierPath::CalculateBezierPoint(int curve, float t) const {
    const size_t i = static_cast<size_t>(curve) * 3;
    const float u = 1 - t;
    return controlPoints[i] * (u * u * u) + controlPoints[i + 1] * (3 * u * u * t) +
           controlPoints[i + 2] * (3 * u * t * t) + controlPoints[i + 3] * (t * t * t);
}

void BezierPath::FindDrawingPoints(int curve, float t0, float t1, int depth,
                                   std::vector<eng::Vector3>& points) const {
    if (depth >= MAXIMUM_DEPTH) return;
    const eng::Vector3 left = CalculateBezierPoint(curve, t0);
    const eng::Vector3 right = CalculateBezierPoint(curve, t1);
    // Written so that a distance that overflowed to infinity or NaN stops the split too.
    if (!(SqrDistance(left, right) >= MINIMUM_SQR_DISTANCE)) return;
    const float tMid = (t0 + t1) / 2;
    const eng::Vector3 mid = CalculateBezierPoint(curve, tMid);
    // The dot product of the two directions is -1 when the midpoint lies straight between the ends
    // and 0 at a right angle. The threshold of -0.99 therefore splits where the angle at the
    // midpoint is below about 172 degrees.
    const float turn = eng::Vector3::Dot(Normalised(left - mid), Normalised(right - mid));
    // The first split always happens, so that a curve whose ends meet is still drawn.
    if (turn > DIVISION_THRESHOLD || std::fabs(tMid - 0.5f) < 0.0001f) {
        // Left half, midpoint, right half: this order keeps the points sorted by t without a sort
        // afterwards.
        FindDrawingPoints(curve, t0, tMid, depth + 1, points);
        PushFinite(points, mid);
        FindDrawingPoints(curve, tMid, t1, depth + 1, points);
    }
}

}  // namespace game
