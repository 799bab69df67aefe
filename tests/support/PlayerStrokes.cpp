/*
 * Turns drawn shapes into finger strokes and plays them. PlayerStroke places and distorts the
 * points, Faster thins them out, and TraceStroke feeds the result to the engine as touches.
 */
#include "support/PlayerStrokes.h"

#include <cmath>
#include <numbers>

namespace shape::test {

std::vector<eng::Vector2> PlayerStroke(const std::vector<eng::Vector2>& drawn,
                                       const StrokeVariant& variant, eng::Vector2 centre) {
    eng::Vector2 centroid;
    for (eng::Vector2 p : drawn) centroid = centroid + p;
    // An empty drawing skips the division and gives an empty stroke.
    if (!drawn.empty()) centroid = centroid * (1.0f / static_cast<float>(drawn.size()));
    const float turn = variant.turnDegrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    std::vector<eng::Vector2> stroke;
    stroke.reserve(drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        const eng::Vector2 d = (drawn[i] - centroid) * variant.scale;
        // A steady shake, the same in every run.
        const auto k = static_cast<float>(i);
        const eng::Vector2 shake{variant.jitter * std::sin(1.7f * k),
                                 variant.jitter * std::cos(2.3f * k)};
        // The shake is added after scaling, so it stays in pixels at any size.
        stroke.push_back(centre + eng::Vector2{c * d.x - s * d.y, s * d.x + c * d.y} + shake);
    }
    return stroke;
}

// `n` must be at least 1. With 8 points and n = 3, indices 0, 3 and 6 are kept, then 7 is added;
// with 7 points, 6 is already the last.
std::vector<eng::Vector2> Faster(const std::vector<eng::Vector2>& points, size_t n) {
    std::vector<eng::Vector2> kept;
    for (size_t i = 0; i < points.size(); i += n) kept.push_back(points[i]);
    if (!points.empty() && (points.size() - 1) % n != 0) kept.push_back(points.back());
    return kept;
}

void TraceStroke(eng::test::TestEngine& engine, const std::vector<eng::Vector2>& points,
                 int settleFrames) {
    if (points.empty()) return;
    engine.Touch(0, eng::TouchPhase::Began, points.front());
    engine.RunFrames(1);
    // One or two points give no moves, just down and up.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        engine.Touch(0, eng::TouchPhase::Moved, points[i]);
        engine.RunFrames(1);
    }
    engine.Touch(0, eng::TouchPhase::Ended, points.back());
    engine.RunFrames(1 + settleFrames);
}

}  // namespace shape::test
