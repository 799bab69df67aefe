/*
 * Pins how Range keeps two ends and a current value that is clamped when it is set, not when the
 * ends move. Many cases follow from that split: an operation on the ends can leave the current
 * value outside them, and it stays there until a different value is set. Ratios, indexing, random
 * draws and printing are checked at their edges, such as a zero length or an index out of range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include "foundation/Range.h"

namespace {

using foundation::Range;

TEST(Range, SetsItsCurrentValueThroughTheClamp) {
    struct Case {
        const char* name;
        Range range;
        float min, max, current;
    };
    // The clamp takes the ends as given. For Range(3, 1) the start value 3 is not below 3 but is
    // above 1, so it becomes 1.
    const Case cases[] = {
        {"vector ends are ordered", Range(eng::Vector2{5, 2}), 2, 5, 2},
        {"two ends: current is min", Range(0, 10), 0, 10, 0},
        {"inside", Range(2, 8, 5), 2, 8, 5},
        {"above", Range(2, 8, 12), 2, 8, 8},
        {"unordered ends: lower end tested first", Range(3, 1), 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.range.min, c.min);
        EXPECT_EQ(c.range.max, c.max);
        EXPECT_EQ(c.range.current(), c.current);
    }

    Range shifted(0, 10);
    shifted.Offset(5);
    shifted.SetCurrent(0);  // equal to the stored value: unchanged, though outside the ends
    EXPECT_EQ(shifted.current(), 0);
    shifted.SetCurrent(1);
    EXPECT_EQ(shifted.current(), 5);
    EXPECT_EQ(shifted.Clone().current(), 5);
}

TEST(Range, DerivedValuesAndOperations) {
    const Range r(0, 10, 15);
    EXPECT_EQ(r.Percentage(15), 1);
    EXPECT_EQ(r.Percentage(-5), 0);
    EXPECT_EQ(r.MappedPoint(1.5f), 15);
    EXPECT_TRUE(r.Contains(10));
    EXPECT_FALSE(r.Contains(10.01f));
    EXPECT_EQ(r.Avarege(), 5);
    EXPECT_EQ(r.length(), 10);
    // Ends that coincide give 0 instead of a division by zero.
    EXPECT_EQ(Range(4, 4).Percentage(9), 0);
    EXPECT_EQ(Range(4, 4).CurrentPercentage(), 0);

    Range unclamped(0, 10, 5);
    unclamped.SetItem(1, 2);  // ends change, current stays
    // (5 - 0) / (2 - 0) = 2.5: unlike Percentage, this result is not held to 0..1.
    EXPECT_EQ(unclamped.CurrentPercentage(), 2.5f);

    EXPECT_EQ(Range(3, 0).MinToMaxRatio(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Range(-3, 0).MinToMaxRatio(), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Range(0, 0).MinToMaxRatio(), 0);
    EXPECT_EQ(Range(0, 4).MaxToMinRatio(), std::numeric_limits<float>::infinity());

    Range m(1, 3);
    m.Negate();
    EXPECT_EQ(m.min, -3);
    EXPECT_EQ(m.max, -1);
    // The amount is shared between the ends: -3 - 1 and -1 + 1. Scaling by -1 then leaves them in
    // reversed order.
    m.Spread(2);
    EXPECT_EQ(m.min, -4);
    EXPECT_EQ(m.max, 0);
    m.Scale(-1);
    EXPECT_EQ(m.min, 4);
    EXPECT_EQ(m.max, -0.0f);
    EXPECT_EQ(m.current(), 1);  // the current value was not touched
}

TEST(Range, IndexesZeroToTwoOnly) {
    Range r(1, 2);
    EXPECT_EQ(r.Item(0), 1);
    EXPECT_EQ(r.Item(1), 2);
    EXPECT_EQ(r.Item(2), 1);
    r.SetItem(2, 9);
    EXPECT_EQ(r.current(), 2);
    EXPECT_THROW(r.Item(3), std::out_of_range);
    EXPECT_THROW(r.SetItem(-1, 5), std::out_of_range);
    EXPECT_EQ(r.min, 1);
    EXPECT_EQ(r.max, 2);
}

TEST(Range, DrawsWithinItsEnds) {
    // Whole draws use the truncated ends 1 and 4 with 4 left out, while float draws keep to
    // 1.9..4.9.
    const Range r(1.9f, 4.9f);
    std::set<int> ints;
    for (int i = 0; i < 200; ++i) {
        ints.insert(r.IntRandom());
        const float f = r.Random();
        EXPECT_TRUE(r.Contains(f));
    }
    EXPECT_EQ(ints, (std::set<int>{1, 2, 3}));
}

TEST(Range, PrintsEndsInTheShortPattern) {
    // The zero before the point is dropped, so 0 prints as nothing, and decimals are rounded to at
    // most three.
    EXPECT_EQ(Range(0.5f, 2).ToString(), "[Min - .5 , Max - 2]");
    EXPECT_EQ(Range(-0.25f, 1.23456f).ToString(), "[Min - -.25 , Max - 1.235]");
    EXPECT_EQ(Range(0, 1).ToString(), "[Min -  , Max - 1]");
    EXPECT_EQ(Range(10, 100.05f).ToString(), "[Min - 10 , Max - 100.05]");
    EXPECT_EQ(Range::clamp100().ToString(), "[Min -  , Max - 100]");
    EXPECT_EQ(Range::clamp01().current(), 0);
}

}  // namespace
