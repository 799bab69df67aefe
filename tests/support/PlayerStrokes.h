#pragma once
// The contest shapes as a player traces them on the screen: the drawn points moved to a spot,
// scaled, turned a little and shaken by a steady jitter; and a helper that traces screen points
// with one finger through the test engine's touches, one frame per point.
#include <vector>

#include "engine/Math.h"
#include "engine/test/TestEngine.h"

namespace shape::test {

struct StrokeVariant {
    const char* what;
    float scale;
    float turnDegrees;
    float jitter;  // pixels
};

// Larger, smaller, turned up to 10 degrees either way, shaky.
inline const StrokeVariant kPlayerVariants[] = {
    {"as drawn, larger", 1.6f, 0, 2},
    {"turned 10 degrees left", 1.3f, 10, 3},
    {"turned 10 degrees right, shaky", 2.0f, -10, 5},
};

// The drawn points with their centroid at `centre`, varied.
std::vector<eng::Vector2> PlayerStroke(const std::vector<eng::Vector2>& drawn,
                                       const StrokeVariant& variant, eng::Vector2 centre);

// Every n-th point and the last: the stroke traced faster.
std::vector<eng::Vector2> Faster(const std::vector<eng::Vector2>& points, size_t n);

// Down on the first point, moves through the others, up on the last, a frame each, then
// `settleFrames` frames for the end of the stroke to be reported.
void TraceStroke(eng::test::TestEngine& engine, const std::vector<eng::Vector2>& points,
                 int settleFrames = 2);

}  // namespace shape::test
