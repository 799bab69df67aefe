/*
 * Turns a progress into a point on a path of one of three kinds. At picks the piece the progress
 * falls in and evaluates that piece alone: Piece shares progress evenly among the curve pieces,
 * while AlongPoints uses the walked lengths summed by the constructor. Check has to pass before a
 * Path is built, since the index arithmetic here relies on its point counts.
 */
#include "platform/tween/Path.h"

#include <algorithm>
#include <cmath>

namespace tween {

namespace {

using eng::Vector3;

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

Vector3 Bezier(Vector3 p0, Vector3 c1, Vector3 c2, Vector3 p1, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t);
}

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the curve between them.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

// The piece that `progress` falls in out of `pieces`, and the progress within it (outside
// [0, 1] past the first or last piece).
std::pair<size_t, float> Piece(float progress, size_t pieces) {
    const float scaled = progress * static_cast<float>(pieces);
    // The last piece also takes progress 1: of 3 pieces, 1 scales to 3, is held at piece 2 and
    // leaves 1 within it, and 1.1 leaves 1.3.
    const float whole = std::clamp(std::floor(scaled), 0.0f, static_cast<float>(pieces - 1));
    return {static_cast<size_t>(whole), scaled - whole};
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

std::string Path::Check(PathKind kind, const std::vector<Vector3>& points) {
    const size_t n = points.size();
    if (!std::all_of(points.begin(), points.end(), Finite)) return "a path point is not finite";
    switch (kind) {
        case PathKind::Points:
            if (n < 2) return "a path needs at least 2 points, got " + std::to_string(n);
            break;
        case PathKind::Bezier:
            // The size test is needed as well: a single point gives 0 % 3 == 0 and would pass the
            // second one.
            if (n < 4 || (n - 1) % 3 != 0)
                return "a Bezier path needs 3n + 1 points (4, 7, 10, ...), got " +
                       std::to_string(n);
            break;
        case PathKind::Spline:
            if (n < 4) return "a spline needs at least 4 points, got " + std::to_string(n);
            break;
    }
    return {};
}

Path::Path(PathKind kind, std::vector<Vector3> points) : kind_(kind), points_(std::move(points)) {
    if (kind_ != PathKind::Points) return;
    lengths_.reserve(points_.size());
    float walked = 0;
    lengths_.push_back(0);
    for (size_t i = 1; i < points_.size(); ++i) {
        walked += (points_[i] - points_[i - 1]).Magnitude();
        lengths_.push_back(walked);
    }
}

Vector3 Path::End() const {
    return kind_ == PathKind::Spline ? points_[points_.size() - 2] : points_.back();
}

Vector3 Path::At(float progress) const {
    switch (kind_) {
        case PathKind::Points:
            return AlongPoints(progress);
        case PathKind::Bezier: {
            const auto [piece, t] = Piece(progress, (points_.size() - 1) / 3);
            const size_t i = piece * 3;
            return Bezier(points_[i], points_[i + 1], points_[i + 2], points_[i + 3], t);
        }
        case PathKind::Spline: {
            const auto [piece, t] = Piece(progress, points_.size() - 3);
            return CatmullRom(points_[piece], points_[piece + 1], points_[piece + 2],
                              points_[piece + 3], t);
        }
    }
    return points_.front();
}

Vector3 Path::AlongPoints(float progress) const {
    const float total = lengths_.back();
    if (total <= 0) return points_.front();
    const float at = progress * total;
    // The first point whose walked length reaches `at`, kept within the pieces.
    const auto next = std::lower_bound(lengths_.begin() + 1, lengths_.end() - 1, at);
    // Points at 0, 3 and 10 along a line have those same lengths; progress 0.5 is 5, which 3 does
    // not reach, so i is 2 and t is 2 / 7.
    const size_t i = static_cast<size_t>(next - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    // Two equal points in a row make a span of 0, which must not be divided by.
    const float t = span > 0 ? (at - lengths_[i - 1]) / span : 1;
    return Lerp(points_[i - 1], points_[i], t);
}

}  // namespace tween
