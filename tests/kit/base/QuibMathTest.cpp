/*
 * Pins the results of the QuibMath helpers for angles, rounding, comparisons, random ranges and
 * component-wise arithmetic. Several tests walk a local table of cases and stream the case's name
 * into the failure message, so a failing row can be found without a debugger. The random helpers
 * draw from the engine's shared generator, which is why the bounds test seeds it before its loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Random.h"
#include "kit/base/QuibMath.h"

namespace kit {
namespace {

TEST(QuibMathTest, WrapAngleBringsAnglesIntoHalfTurns) {
    struct Case {
        const char* what;
        float angle;
        float expected;
    } cases[] = {
        {"one and a half turns", 540, 180},
        {"minus one and a half turns", -540, -180},
        {"just past a half turn", 181, -179},
        {"a half turn stays", 180, 180},
        {"minus a half turn stays", -180, -180},
        {"far out (an exact remainder first)", 3600090.0f, 90},
    };
    // Both ends of the range are kept as they are: 540 - 360 gives 180, while -540 + 360 gives
    // -180 and is not folded onto 180. 3600090 is 10000 turns plus 90 and is exactly representable
    // as a float, so no rounding error hides in that row.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(QuibMath::WrapAngle(c.angle), c.expected) << c.what;
}

TEST(QuibMathTest, WrapAngleOfAnInfinityEndsWithNaN) {
    // NaN compares unequal to everything, itself included, so the check needs isnan and could not
    // be a row in the table above.
    EXPECT_TRUE(std::isnan(QuibMath::WrapAngle(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(QuibMath::WrapAngle(-std::numeric_limits<float>::infinity())));
}

TEST(QuibMathTest, RoundSendsHalvesToTheEvenNeighbour) {
    struct Case {
        const char* what;
        float value;
        float expected;
    } cases[] = {
        {"0.5", 0.5f, 0}, {"1.5", 1.5f, 2},    {"2.5", 2.5f, 2}, {"-2.5", -2.5f, -2},
        {"3.5", 3.5f, 4}, {"-3.5", -3.5f, -4}, {"2.4", 2.4f, 2}, {"-2.6", -2.6f, -3},
    };
    // Halves tell this rounding from the usual one: 2.5 goes to 2 and -2.5 to -2, where std::round
    // gives 3 and -3.
    for (const Case& c : cases) EXPECT_EQ(QuibMath::Round(c.value), c.expected) << c.what;
    EXPECT_EQ(QuibMath::Round(eng::Vector2{0.5f, 1.5f}), (eng::Vector2{0, 2}));
    EXPECT_EQ(QuibMath::Round(eng::Rect{0.5f, 1.5f, 2.5f, 3.5f}), (eng::Rect{0, 2, 2, 4}));
}

TEST(QuibMathTest, SignsAndTolerances) {
    struct Case {
        const char* what;
        bool actual;
        bool expected;
    } cases[] = {
        {"two zeros share a sign", QuibMath::IsSameSign(0, 0), true},
        {"zero and one do not", QuibMath::IsSameSign(0, 1), false},
        {"two negatives do", QuibMath::IsSameSign(-1, -0.5f), true},
        {"within the range", QuibMath::Approximately(1.0f, 1.05f, 0.1f), true},
        {"on the range", QuibMath::Approximately(1.0f, 1.5f, 0.5f), true},
        {"beyond the range", QuibMath::Approximately(1.0f, 1.2f, 0.1f), false},
        {"vectors need every component",
         QuibMath::Approximately(eng::Vector3{0, 0, 0}, eng::Vector3{0, 0, 0.2f}, 0.1f), false},
    };
    // Zero counts as a sign of its own, so it matches another zero but not 1. The range is
    // inclusive, and the row for it uses 1.0, 1.5 and 0.5, which are exact in binary, so rounding
    // cannot tip the comparison.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(QuibMathTest, RandomInRangeOfEmptyRangesGivesTheMinimum) {
    EXPECT_EQ(QuibMath::RandomInRange(3, 3), 3);
    // Crossed bounds are neither swapped nor refused for scalars: (5, 2) gives the first argument,
    // 5.
    EXPECT_EQ(QuibMath::RandomInRange(5, 2), 5);
    EXPECT_EQ(QuibMath::RandomInRange(4.0f, 1.0f), 4.0f);
}

TEST(QuibMathTest, RandomInRangeStaysInsideItsBounds) {
    eng::Random::Seed(7);
    for (int i = 0; i < 500; ++i) {
        const int n = QuibMath::RandomInRange(0, 3);
        // The integer upper bound is exclusive, so only 0, 1 and 2 may come.
        ASSERT_TRUE(n >= 0 && n < 3) << n;
        // Swapped ends per component: x from [2, 5], y from [0, 1].
        const eng::Vector3 v =
            QuibMath::RandomInRange(eng::Vector3{5, 0, 1}, eng::Vector3{2, 1, 1});
        ASSERT_TRUE(v.x >= 2 && v.x <= 5) << v.x;
        ASSERT_TRUE(v.y >= 0 && v.y <= 1) << v.y;
        // Equal ends leave nothing to draw, so z must be exactly 1.
        ASSERT_EQ(v.z, 1);
    }
}

TEST(QuibMathTest, ScalesAndQuotients) {
    const eng::Rect rect{10, 20, 30, 40};
    EXPECT_EQ(QuibMath::Scale(rect, 0.5f), (eng::Rect{5, 10, 15, 20}));
    // The vector's x scales the position x and the width, its y the position y and the height: 10
    // and 30 double, 20 and 40 halve.
    EXPECT_EQ(QuibMath::Scale(rect, eng::Vector2{2, 0.5f}), (eng::Rect{20, 10, 60, 20}));
    EXPECT_EQ(QuibMath::Scale(rect, eng::Rect{1, 2, 3, 4}), (eng::Rect{10, 40, 90, 160}));
    EXPECT_EQ(QuibMath::Divide(eng::Vector3{2, 4, 6}, eng::Vector3{2, 2, 3}),
              (eng::Vector3{1, 2, 2}));
    EXPECT_EQ(QuibMath::Divide(6, eng::Vector3{1, 2, 3}), (eng::Vector3{6, 3, 2}));
}

}  // namespace
}  // namespace kit
