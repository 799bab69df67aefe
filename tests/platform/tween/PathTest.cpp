/*
 * Checks that paths of straight, Bezier and spline pieces map a progress from 0 to 1 onto the
 * right positions, and that unusable point lists are described in words. Check reports such a list
 * by a text, and an empty text means the points are fine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/tween/Path.h"

namespace {

using eng::Vector3;
using tween::Path;
using tween::PathKind;

TEST(PathTest, PointsAreWalkedAtOneSpeedOverTheWholeLength) {
    // A short piece then a long one: a quarter of the time is spent on the first.
    const Path path(PathKind::Points, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}});
    struct Case {
        float progress;
        Vector3 at;
    } cases[] = {{0, {0, 0, 0}}, {0.25f, {1, 0, 0}}, {0.5f, {1, 1, 0}}, {1, {1, 3, 0}}};
    for (const Case& c : cases) {
        // The length is 1 + 3 = 4, so progress 0.5 means 2 units: the whole first piece and 1 unit
        // up the second.
        const Vector3 at = path.At(c.progress);
        EXPECT_NEAR(at.x, c.at.x, 1e-5) << c.progress;
        EXPECT_NEAR(at.y, c.at.y, 1e-5) << c.progress;
    }
    EXPECT_NEAR(path.At(1.25f).y, 4, 1e-5);  // an overshoot carries on along the last piece
    // A path of no length has no speed to divide by; it stays at its point.
    EXPECT_EQ(Path(PathKind::Points, {{2, 2, 2}, {2, 2, 2}}).At(0.5f), (Vector3{2, 2, 2}));
}

TEST(PathTest, ChainedBezierPiecesAndSplinesPassTheirPoints) {
    // Seven points make two pieces that share the fourth point, (1, 0, 0), which is therefore
    // reached at half time.
    const Path bezier(
        PathKind::Bezier,
        {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, -1, 0}, {2, -1, 0}, {2, 0, 0}});
    EXPECT_EQ(bezier.At(0.5f), (Vector3{1, 0, 0}));
    EXPECT_EQ(bezier.End(), (Vector3{2, 0, 0}));
    const Path spline(PathKind::Spline, {{-1, 0, 0}, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}, {3, 0, 0}});
    EXPECT_EQ(spline.At(0), (Vector3{0, 0, 0}));  // the first point only shapes the start
    EXPECT_EQ(spline.At(0.5f), (Vector3{1, 2, 0}));
    // The last point only shapes the end, so the spline stops at the one before it.
    EXPECT_EQ(spline.End(), (Vector3{2, 0, 0}));
}

TEST(PathTest, PointsThatMakeNoPathAreNamed) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        PathKind kind;
        size_t count;
        std::string why;
    } cases[] = {
        {"one point", PathKind::Points, 1, "a path needs at least 2 points, got 1"},
        {"Bezier of 5", PathKind::Bezier, 5,
         "a Bezier path needs 3n + 1 points (4, 7, 10, ...), got 5"},
        {"spline of 3", PathKind::Spline, 3, "a spline needs at least 4 points, got 3"},
        {"Bezier of 7", PathKind::Bezier, 7, ""},
    };
    for (const Case& c : cases) {
        // Only the number of points differs between these cases; the points themselves are all
        // default values.
        EXPECT_EQ(Path::Check(c.kind, std::vector<Vector3>(c.count)), c.why) << c.what;
    }
    EXPECT_EQ(Path::Check(PathKind::Points, {{0, 0, 0}, {nan, 0, 0}}),
              "a path point is not finite");
}

}  // namespace
