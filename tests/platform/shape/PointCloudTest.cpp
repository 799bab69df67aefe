/*
 * Compares the library's cloud matching with a slow, direct version of the same greedy method. A
 * set of drawn, distorted and computed strokes is normalised, and each ordered pair is measured
 * both ways, with and without an upper bound. The direct version is the reference, so its start
 * points, weights and tie rule must stay the same as the library's; a change to one side alone
 * makes the test fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "platform/shape/PointCloud.h"
#include "support/ShippedShapes.h"

namespace shape {

namespace {

using Points = PointCloud::Points;

// The greedy cloud match written plainly: from every ⌊√n⌋-th start, each point of one cloud in
// turn takes the nearest free point of the other (the first among equals), weighted from 1 down;
// both directions; the smallest sum.
float PlainDirection(const Points& from, const Points& to, int start) {
    const int n = static_cast<int>(from.size());
    std::vector<bool> taken(to.size());
    float sum = 0;
    for (int k = 0; k < n; ++k) {
        // The walk wraps round the end: with 32 points and start 30 it visits 30, 31, 0, 1 and so
        // on to 29.
        const eng::Vector2 p = from[(start + k) % n];
        int nearest = -1;
        float nearestDistance = std::numeric_limits<float>::infinity();
        for (size_t j = 0; j < to.size(); ++j) {
            const float dx = p.x - to[j].x, dy = p.y - to[j].y;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The strict comparison lets the first of several equally near points win. Symmetric
            // shapes such as the square produce such ties, and another choice could change the
            // sum.
            if (!taken[j] && d < nearestDistance) {
                nearest = static_cast<int>(j);
                nearestDistance = d;
            }
        }
        // There is a free point left for each step only if both clouds have the same size and
        // finite points; otherwise `nearest` would still be -1 here.
        taken[nearest] = true;
        // Early pairs count most: with n = 4 the weights are 1, 0.75, 0.5 and 0.25.
        sum += (1 - static_cast<float>(k) / n) * nearestDistance;
    }
    return sum;
}

float PlainMatch(const Points& a, const Points& b) {
    const int n = static_cast<int>(a.size());
    // For 32 points the root is about 5.66 and the step 5, which gives the seven starts 0, 5, 10,
    // 15, 20, 25 and 30.
    const int step = static_cast<int>(std::floor(std::sqrt(static_cast<float>(n))));
    float best = std::numeric_limits<float>::infinity();
    for (int start = 0; start < n; start += step)
        best = std::min({best, PlainDirection(a, b, start), PlainDirection(b, a, start)});
    return best;
}

// The parameter runs from 0 to a full turn inclusive, so `count` must be at least 2. With
// whole-number a and b the last point falls on the first, up to rounding. The shake depends on the
// position, so it is the same in each run.
std::vector<eng::Vector2> Lissajous(float a, float b, int count, float shake) {
    std::vector<eng::Vector2> points;
    for (int i = 0; i < count; ++i) {
        const float t = std::numbers::pi_v<float> * 2 * static_cast<float>(i) / (count - 1);
        eng::Vector2 p{300 + 200 * std::sin(a * t + 0.5f), 300 + 150 * std::sin(b * t)};
        points.push_back(p + eng::Vector2{std::sin(p.y) * shake, std::cos(p.x) * shake});
    }
    return points;
}

struct Stroke {
    const char* what;
    std::vector<eng::Vector2> drawn;
};

// Eighteen strokes in all, so the comparison covers 324 ordered pairs, each stroke against itself
// included.
std::vector<Stroke> Strokes() {
    std::vector<Stroke> strokes;
    for (const char* shape : {"v", "o", "z", "fish", "m", "w"})
        strokes.push_back({shape, test::DrawnPoints(shape)});
    auto shaky = test::DrawnPoints("z");
    for (size_t i = 0; i < shaky.size(); ++i)
        shaky[i] = shaky[i] * 3 + eng::Vector2{5 * std::sin(static_cast<float>(i)), 40};
    strokes.push_back({"z shaky", shaky});
    // The shipped shapes as players draw them: turned, small, backwards, cut short, wobbly.
    auto turned = test::DrawnPoints("c");
    const float angle = std::numbers::pi_v<float> / 6;
    for (auto& p : turned) {
        // Both new coordinates are computed before p is assigned, so the second line still reads
        // the old p.x.
        p = {p.x * std::cos(angle) - p.y * std::sin(angle),
             p.x * std::sin(angle) + p.y * std::cos(angle)};
    }
    strokes.push_back({"c turned 30 degrees", turned});
    auto small = test::DrawnPoints("l");
    for (auto& p : small) p = p * 0.2f;
    strokes.push_back({"l at a fifth of its size", small});
    auto backwards = test::DrawnPoints("one");
    std::reverse(backwards.begin(), backwards.end());
    strokes.push_back({"one drawn backwards", backwards});
    auto cut = test::DrawnPoints("slash");
    // Keeps the first three fifths, 6 points out of 10, but never fewer than the 2 that a cloud
    // needs.
    cut.resize(std::max<size_t>(2, cut.size() * 3 / 5));
    strokes.push_back({"slash cut short", cut});
    auto wobbly = test::DrawnPoints("m");
    for (size_t i = 0; i < wobbly.size(); ++i) {
        const float t = static_cast<float>(i);
        wobbly[i] = wobbly[i] + eng::Vector2{8 * std::sin(t * 1.7f), 8 * std::cos(t * 2.3f)};
    }
    strokes.push_back({"m wobbly", wobbly});
    strokes.push_back({"loop", Lissajous(1, 1, 48, 0)});
    strokes.push_back({"figure eight", Lissajous(2, 1, 64, 6)});
    strokes.push_back({"knot", Lissajous(3, 4, 64, 6)});
    // The shortest stroke that can still be normalised: two points with all their extent along one
    // axis.
    strokes.push_back({"line", {{0, 0}, {100, 0}}});
    strokes.push_back({"square (ties)", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}});
    strokes.push_back({"back and forth", {{0, 0}, {50, 50}, {0, 0}, {50, 50}}});
    return strokes;
}

TEST(PointCloudMatch, MatchesThePlainGreedyMatchOnEveryPair) {
    const auto strokes = Strokes();
    for (const auto& a : strokes) {
        for (const auto& b : strokes) {
            const auto cloudA = PointCloud::Normalise(a.drawn),
                       cloudB = PointCloud::Normalise(b.drawn);
            ASSERT_TRUE(cloudA && cloudB) << a.what << " / " << b.what;
            const float plain = PlainMatch(*cloudA, *cloudB);
            // An infinite bound can never cut the search short, so this call must give the full
            // distance.
            const float unbounded = std::numeric_limits<float>::infinity();
            EXPECT_NEAR(PointCloud::MatchDistance(*cloudA, *cloudB, unbounded), plain, 1e-5)
                << a.what << " / " << b.what;
            // With the recogniser's bound: the distance below it, the bound itself above it.
            const float bounded = PointCloud::MatchDistance(*cloudA, *cloudB, 3.5f);
            // Within 1e-5 of the bound, rounding may put the two versions on different sides of
            // it, so that narrow band is left unchecked.
            if (plain < 3.5f - 1e-5f) {
                EXPECT_NEAR(bounded, plain, 1e-5) << a.what << " / " << b.what;
            } else if (plain > 3.5f + 1e-5f) {
                EXPECT_EQ(bounded, 3.5f) << a.what << " / " << b.what;
            }
        }
    }
}

}  // namespace

}  // namespace shape
