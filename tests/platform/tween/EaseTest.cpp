/*
 * Samples the easing curves at their start, middle and end, looks closer at the overshoot of one
 * of them, and pins the integer values of several enumerators. The curves are pure functions of
 * progress, so no engine is needed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/Ease.h"

namespace {

using tween::Ease;

TEST(EaseTest, EveryCurveRunsFromZeroToOneThroughItsMiddle) {
    struct Case {
        const char* what;
        Ease ease;
        // The value at half time tells the curves apart: in quad gives 0.5 * 0.5 = 0.25, out quart
        // 1 - 0.0625 = 0.9375. Back and elastic curves may leave the range 0 to 1.
        float half;
    } cases[] = {
        {"linear", Ease::Linear, 0.5f},         {"in quad", Ease::InQuad, 0.25f},
        {"out quad", Ease::OutQuad, 0.75f},     {"in-out quad", Ease::InOutQuad, 0.5f},
        {"in sine", Ease::InSine, 0.2928932f},  {"out sine", Ease::OutSine, 0.7071068f},
        {"in-out sine", Ease::InOutSine, 0.5f}, {"in quart", Ease::InQuart, 0.0625f},
        {"out quart", Ease::OutQuart, 0.9375f}, {"in-out quart", Ease::InOutQuart, 0.5f},
        {"in back", Ease::InBack, -0.0876975f}, {"out back", Ease::OutBack, 1.0876975f},
        {"in-out back", Ease::InOutBack, 0.5f}, {"out elastic", Ease::OutElastic, 1.015625f},
        {"out expo", Ease::OutExpo, 0.96875f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(tween::Evaluate(c.ease, 0), 0, 1e-6) << c.what;
        EXPECT_NEAR(tween::Evaluate(c.ease, 0.5f), c.half, 1e-5) << c.what;
        EXPECT_NEAR(tween::Evaluate(c.ease, 1), 1, 1e-6) << c.what;
    }
}

TEST(EaseTest, OutBackOvershootsAboutATenthAndComesBack) {
    float peak = 0;
    // A thousandth of the way per sample is fine enough to find the peak within the tolerance of
    // 0.002.
    for (int i = 0; i <= 1000; ++i)
        peak = std::max(peak, tween::Evaluate(Ease::OutBack, i / 1000.f));
    EXPECT_NEAR(peak, 1.1, 0.002);
    EXPECT_LT(tween::Evaluate(Ease::OutBack, 0.99f), peak);
}

// Code or data that holds an ease as a number relies on these values, so a new enumerator must not
// shift the existing ones.
TEST(EaseTest, TheStoredNumbersStayPut) {
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::InOutQuad), 4);
    EXPECT_EQ(static_cast<int>(Ease::InOutSine), 7);
    EXPECT_EQ(static_cast<int>(Ease::OutQuart), 9);
    EXPECT_EQ(static_cast<int>(Ease::OutBack), 12);
    EXPECT_EQ(static_cast<int>(Ease::InOutBack), 13);
    EXPECT_EQ(static_cast<int>(Ease::OutElastic), 14);
    EXPECT_EQ(static_cast<int>(Ease::OutExpo), 15);
}

}  // namespace
