#pragma once
// A path for a move tween, walked by a progress from 0 to 1 (an overshooting ease carries on
// past the first or last piece):
//   Points  straight pieces through every point, at one speed along the whole length;
//   Bezier  cubic pieces p0 c1 c2 p1 c1' c2' p2 ..., 3n + 1 points, one n-th of the time each;
//   Spline  a Catmull-Rom curve through every point but the first and the last, which only
//           shape its ends (repeat an end point to start or stop there), one piece per gap.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace tween {

enum class PathKind { Points, Bezier, Spline };

class Path {
public:
    // Why the points make no path of that kind (too few, a wrong count, non-finite values);
    // empty when they do.
    [[nodiscard]] static std::string Check(PathKind kind, const std::vector<eng::Vector3>& points);

    // The points must pass Check.
    Path(PathKind kind, std::vector<eng::Vector3> points);

    [[nodiscard]] eng::Vector3 At(float progress) const;
    // Where the path ends: the point that progress 1 reaches exactly.
    [[nodiscard]] eng::Vector3 End() const;

private:
    eng::Vector3 AlongPoints(float progress) const;

    PathKind kind_;
    std::vector<eng::Vector3> points_;
    std::vector<float> lengths_;  // Points: the length walked up to each point
};

}  // namespace tween
