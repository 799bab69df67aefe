/*
 * Checks a bounded integer counter: how much of a requested amount it applies, what it reports to
 * subclasses, and how bounds, infinity and copies behave. A recording subclass collects the
 * amounts passed to the protected hooks, so the tests can tell the amount applied from the amount
 * asked for. The table tests build a new counter for each row and call Init before the change
 * under test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/Console.h"
#include "engine/test/ConsoleCapture.h"
#include "kit/base/QuibNumericalData.h"

namespace kit {
namespace {

// Records what the base reports to its subclasses.
class RecordingData : public QuibNumericalData {
public:
    using QuibNumericalData::QuibNumericalData;
    // One entry per hook call, in call order; an empty list means that nothing was reported.
    std::vector<int> increased;
    std::vector<int> decreased;

protected:
    void OnIncreased(int32_t amount) override { increased.push_back(amount); }
    void OnDecreased(int32_t amount) override { decreased.push_back(amount); }
};

TEST(QuibNumericalDataTest, IncreaseAppliesWhatFitsAndReportsIt) {
    struct Case {
        const char* what;
        int value, min, max, amount;
        bool accepted;
        int after;
        std::vector<int> reported;
    } cases[] = {
        {"zero is refused", 5, 0, 10, 0, false, 5, {}},
        {"a negative amount is refused", 5, 0, 10, -3, false, 5, {}},
        {"at the maximum there is no room", 10, 0, 10, 1, false, 10, {}},
        {"2 below the maximum takes 2 of 5", 8, 0, 10, 5, true, 10, {2}},
        {"room enough", 3, 0, 10, 4, true, 7, {4}},
        {"a room wider than an int", INT_MIN, INT_MIN, INT_MAX - 1, INT_MAX, true, -1, {INT_MAX}},
    };
    // The applied amount is limited by the room left: 8 with a maximum of 10 takes 2 of 5, returns
    // true and reports 2. Without room the call returns false and reports nothing. In the last row
    // the room is 2^32 - 2, too wide for an int, so a 32-bit subtraction would overflow; INT_MIN +
    // INT_MAX gives -1.
    for (const Case& c : cases) {
        RecordingData data;
        data.Init(c.value, c.min, c.max);
        EXPECT_EQ(data.Increase(c.amount), c.accepted) << c.what;
        EXPECT_EQ(data.Value(), c.after) << c.what;
        EXPECT_EQ(data.increased, c.reported) << c.what;
        EXPECT_TRUE(data.decreased.empty()) << c.what;
    }
}

TEST(QuibNumericalDataTest, DecreaseMirrorsIncrease) {
    struct Case {
        const char* what;
        int value, min, max, amount;
        bool accepted;
        int after;
        std::vector<int> reported;
    } cases[] = {
        {"zero is refused", 5, 0, 10, 0, false, 5, {}},
        {"at the minimum there is no room", 0, 0, 10, 1, false, 0, {}},
        {"2 above the minimum gives 2 of 5", 2, 0, 10, 5, true, 0, {2}},
        {"down to the int minimum", 0, INT_MIN, INT_MAX, INT_MAX, true, -INT_MAX, {INT_MAX}},
        {"the last step to the int minimum", -INT_MAX, INT_MIN, INT_MAX, 5, true, INT_MIN, {1}},
    };
    // 0 - INT_MAX ends one above INT_MIN. The last row starts there and asks for 5, but only 1 is
    // left, so 1 is applied and reported.
    for (const Case& c : cases) {
        RecordingData data;
        data.Init(c.value, c.min, c.max);
        EXPECT_EQ(data.Decrease(c.amount), c.accepted) << c.what;
        EXPECT_EQ(data.Value(), c.after) << c.what;
        EXPECT_EQ(data.decreased, c.reported) << c.what;
    }
}

TEST(QuibNumericalDataTest, AnInfiniteValueTakesEveryAmountAndStaysInfinite) {
    RecordingData data(7);
    data.SetIsInfinity(true);
    EXPECT_TRUE(data.Increase(5));
    EXPECT_TRUE(data.Decrease(1000));
    EXPECT_TRUE(data.IsInfinity());
    EXPECT_TRUE(data.IsSufficient(INT_MAX));
    // An infinite value reports the full amounts, since no bound cuts them, though the value
    // itself does not move.
    EXPECT_EQ(data.increased, std::vector<int>{5});
    EXPECT_EQ(data.decreased, std::vector<int>{1000});
    // Infinity is a one-way switch: passing false leaves the value infinite.
    data.SetIsInfinity(false);
    EXPECT_TRUE(data.IsInfinity()) << "switching infinity off does nothing";
}

TEST(QuibNumericalDataTest, InitClampsIntoTheBounds) {
    QuibNumericalData data;
    data.Init(50, 0, 10);
    EXPECT_EQ(data.Value(), 10);
    data.Init(-50, 0, 10);
    EXPECT_EQ(data.Value(), 0);
    // The constructor with only an amount sets the bounds to 0 and INT_MAX.
    const QuibNumericalData byAmount(12);
    EXPECT_EQ(byAmount.Min(), 0);
    EXPECT_EQ(byAmount.Max(), INT_MAX);
}

TEST(QuibNumericalDataTest, CrossedBoundsEndAtTheMinimumWithAWarning) {
    // Has to exist before Init runs in order to catch its warning.
    eng::test::ConsoleCapture console;
    QuibNumericalData data;
    data.Init(5, 10, 0);
    EXPECT_EQ(data.Value(), 10);
    EXPECT_TRUE(console.Contains("QuibNumericalData->Init: min [10] is above max [0]"));
    // With the value at 10, the maximum of 0 leaves no room upwards and the minimum of 10 none
    // downwards, so both changes are refused.
    EXPECT_FALSE(data.Increase(1));
    EXPECT_FALSE(data.Decrease(1));
}

TEST(QuibNumericalDataTest, CloneCopiesValueAndBounds) {
    QuibNumericalData data;
    // Three different numbers, so a copy that mixed up the value and the bounds would show.
    data.Init(4, -2, 9);
    const auto copy = data.Clone();
    EXPECT_EQ(copy->Value(), 4);
    EXPECT_EQ(copy->Min(), -2);
    EXPECT_EQ(copy->Max(), 9);
}

}  // namespace
}  // namespace kit
