/*
 * Checks how a curve turns keys into values: Hermite interpolation between neighbouring keys, the
 * nearest key's value outside them and 0 without keys. The first test gives tangents by hand or in
 * JSON; the others go through Shaped, which has SetTangents derive them from the keys. Expected
 * values are worked out by hand from the Hermite form.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "meta/Json.h"

namespace {

using eng::AnimationCurve;
using eng::Keyframe;
using eng::TangentMode;

TEST(AnimationCurve, HermiteBetweenKeysAndClampedOutside) {
    struct Case {
        const char* what;
        float time;
        float value;
    };
    // Unsorted on purpose: a curve keeps its keys in time order.
    const AnimationCurve curve({{1, 1, 0, 0}, {0, 0, 0, 0}, {2, 3, 2, 2}});
    // The last row traces the full form: at s = 0.25 the values 1 and 3 weigh 0.84375 and 0.15625,
    // together 1.3125, and the tangent 2 at the second key adds 2 * (s^3 - s^2) = -0.09375, which
    // gives 1.21875.
    const Case cases[] = {
        {"before the first key", -1, 0},
        {"at a key", 1, 1},
        {"flat tangents ease", 0.5f, 0.5f},
        {"after the last key", 5, 3},
        {"a quarter with tangents", 1.25f, 1.21875f},
    };
    for (const auto& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5) << c.what;
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);

    // These keys are out of order too: key 0 must be the one at time 0, and time 2 lies past the
    // last key, whose value 2 is held.
    meta::Json json =
        meta::Json::parse(R"([{"time": 1, "value": 2}, {"time": 0, "value": 4, "outTangent": 1}])");
    meta::ReadContext context(true);
    AnimationCurve read;
    meta::ReadJson(json, read, context);
    ASSERT_FALSE(context.Failed()) << context.FirstErrorText();
    ASSERT_EQ(read.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(read.Keys()[0].value, 4);
    EXPECT_FLOAT_EQ(read.Evaluate(2), 2);
}

AnimationCurve Shaped(std::vector<Keyframe> keys, TangentMode mode) {
    AnimationCurve curve(std::move(keys));
    curve.SetTangents(mode);
    return curve;
}

TEST(AnimationCurve, SamplesBetweenAroundAndOnItsKeys) {
    // 0 at 0, 2 at 1, 0 at 3: a rise and a slower fall.
    const std::vector<Keyframe> peak = {{0, 0}, {1, 2}, {3, 0}};
    // Times are absolute while s runs from 0 to 1 per segment: 1.5 in the fall from 1 to 3 is s =
    // 0.25.
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time;
        float value;
    } cases[] = {
        {"linear, halfway up", Shaped(peak, TangentMode::Linear), 0.5f, 1},
        {"linear, a quarter down", Shaped(peak, TangentMode::Linear), 1.5f, 1.5f},
        {"linear, on a key", Shaped(peak, TangentMode::Linear), 1, 2},
        // Level at the first key, and through the peak with the slope of its neighbours (0):
        // the Hermite form of two level ends is 3s^2 - 2s^3 of the rise.
        {"smooth, halfway up", Shaped(peak, TangentMode::Smooth), 0.5f, 1},
        {"smooth, a quarter up", Shaped(peak, TangentMode::Smooth), 0.25f, 2 * 0.15625f},
        {"smooth, a quarter down", Shaped(peak, TangentMode::Smooth), 1.5f, 2 * (1 - 0.15625f)},
        {"before the first key", Shaped(peak, TangentMode::Smooth), -1, 0},
        {"after the last key", Shaped({{0, 0}, {1, 2}}, TangentMode::Linear), 5, 2},
        {"one key, before it", Shaped({{1, 4}}, TangentMode::Smooth), 0, 4},
        {"one key, after it", Shaped({{1, 4}}, TangentMode::Linear), 2, 4},
        {"two keys at one time", Shaped({{0, 0}, {1, 1}, {1, 3}}, TangentMode::Linear), 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.curve.Evaluate(c.time), c.value) << c.what;
}

// The middle key gets (4 - 0) / (2 - 0) = 2 on both sides, not the 1 or 3 of the segments beside
// it; the end keys stay level.
TEST(AnimationCurve, SmoothTangentsTakeTheSlopeBetweenTheNeighbours) {
    const AnimationCurve curve = Shaped({{0, 0}, {1, 1}, {2, 4}}, TangentMode::Smooth);
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 2);
    EXPECT_FLOAT_EQ(curve.Keys()[1].outTangent, 2);
    EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 0);
    EXPECT_FLOAT_EQ(curve.Keys()[2].inTangent, 0);
}

}  // namespace
