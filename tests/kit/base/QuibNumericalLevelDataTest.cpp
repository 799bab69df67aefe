/*
 * Checks how a number maps to a level and to the progress inside that level. A configuration
 * object knows where each level begins, from either one fixed width or a list of widths, and the
 * level data pairs a bounded value with a shared configuration that it consults. The cases cover
 * values that rise or fall, level numbers that count up or down, widths of zero, the int limits,
 * and cloning.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "kit/base/QuibNumericalLevelConfigData.h"
#include "kit/base/QuibNumericalLevelData.h"

namespace kit {
namespace {

// A value with the level number it must give and the progress inside that level, from 0 to 1.
struct LevelCase {
    const char* what;
    int value;
    int level;
    float progress;
};

void ExpectLevels(const std::shared_ptr<const QuibNumericalLevelConfigData>& config,
                  const LevelCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const LevelCase& c = cases[i];
        QuibNumericalLevelData value;
        // Bounds this wide keep Init from clamping the negative and the large case values, so any
        // clamping seen in the results comes from the configuration.
        value.Init(c.value, INT_MIN, INT_MAX - 1);
        value.SetLevelConfigData(config);
        EXPECT_EQ(value.CurrLevel(), c.level) << c.what;
        EXPECT_NEAR(value.CurrLevelProgress(), c.progress, 1e-6) << c.what;
    }
}

TEST(QuibNumericalLevelDataTest, NonFixedRisingLevelsRepeatTheLastWidth) {
    // Levels 1 to 5 begin at 0, 10, 30, 60 and 90.
    auto config = std::make_shared<QuibNumericalLevelNonFixedIntervalConfigData>(
        std::vector<int32_t>{10, 20, 30}, 0, true, 1, 5);
    // Level 2 runs from 10 to 30, so 25 gives (25 - 10) / 20 = 0.75. The list has three widths for
    // five levels, so levels 4 and 5 reuse 30. Values outside are clamped: 200 gives level 5 with
    // progress 1, and -5 gives level 1 with progress 0.
    const LevelCase cases[] = {
        {"25", 25, 2, 0.75f},
        {"60", 60, 4, 0},
        {"95", 95, 5, 5.0f / 30},
        {"200", 200, 5, 1},
        {"-5", -5, 1, 0},
        {"start", 0, 1, 0},
        {"end of level 1", 9, 1, 0.9f},
    };
    ExpectLevels(config, cases, std::size(cases));
    // The last level begins at 90 and is 30 wide, so everything is full from 120 on.
    EXPECT_TRUE(config->LevelIsFull(120));
    EXPECT_FALSE(config->LevelIsFull(119));
    EXPECT_TRUE(config->LevelIsEmpty(-1));
    EXPECT_FALSE(config->LevelIsEmpty(0));
    // The index lookup does not clamp, unlike the level and its progress.
    EXPECT_EQ(config->GetLevelIndexByValue(-1), -1) << "the level just below the first";
}

TEST(QuibNumericalLevelDataTest, FixedFallingLevels) {
    auto config = std::make_shared<QuibNumericalLevelFixedIntervalConfigData>(10, 100, false, 0, 3);
    // Level 0 runs from 100 down to 90, so 95 is halfway through it and 85 halfway through level
    // 1. Level 3 ends at 60, and 20 lies beyond that.
    const LevelCase cases[] = {
        {"100", 100, 0, 0},
        {"95", 95, 0, 0.5f},
        {"85", 85, 1, 0.5f},
        {"20 (clamped)", 20, 3, 1},
    };
    ExpectLevels(config, cases, std::size(cases));
    // With falling levels the comparisons turn round: full means at or below 100 - 4 * 10 = 60,
    // empty means above the start of 100.
    EXPECT_TRUE(config->LevelIsFull(60));
    EXPECT_FALSE(config->LevelIsFull(61));
    EXPECT_TRUE(config->LevelIsEmpty(101));
    EXPECT_FALSE(config->LevelIsEmpty(100));
}

TEST(QuibNumericalLevelDataTest, LevelsCountedDownwards) {
    // Level 5 first, level 1 last, each 10 wide from 0 upwards.
    auto config = std::make_shared<QuibNumericalLevelFixedIntervalConfigData>(10, 0, true, 5, 1);
    // 15 lies in the second interval, 10 to 20, which carries number 4 when counting down from 5.
    // Its progress is (15 - 10) / 10 = 0.5.
    const LevelCase cases[] = {{"0", 0, 5, 0}, {"15", 15, 4, 0.5f}, {"1000", 1000, 1, 1}};
    ExpectLevels(config, cases, std::size(cases));
    EXPECT_TRUE(config->LevelIsFull(50));
    EXPECT_FALSE(config->LevelIsFull(49));
}

TEST(QuibNumericalLevelDataTest, ALevelOfWidthZeroIsFullOnceReachedNeverNaN) {
    auto fixed = std::make_shared<QuibNumericalLevelFixedIntervalConfigData>(0, 10, true, 1, 3);
    auto nonFixed = std::make_shared<QuibNumericalLevelNonFixedIntervalConfigData>(
        std::vector<int32_t>{0, 0}, 10, true, 1, 3);
    for (const auto& config : {std::shared_ptr<const QuibNumericalLevelConfigData>(fixed),
                               std::shared_ptr<const QuibNumericalLevelConfigData>(nonFixed)}) {
        int32_t level = 0;
        // Dividing by the width would give 0 / 0 here. A level without width counts as complete at
        // its start value and as untouched one below it.
        const float reached = config->GetLevelProgress(10, level);
        const float before = config->GetLevelProgress(9, level);
        EXPECT_FALSE(std::isnan(reached));
        EXPECT_EQ(reached, 1);
        EXPECT_EQ(before, 0);
    }
    const auto empty = std::make_shared<QuibNumericalLevelNonFixedIntervalConfigData>(
        std::vector<int32_t>{}, 0, true, 1, 3);
    // Starts at 0 so that the 1 expected below proves the call wrote the level, even with no
    // widths at all.
    int32_t level = 0;
    EXPECT_EQ(empty->GetLevelProgress(5, level), 1);
    EXPECT_EQ(level, 1);
}

TEST(QuibNumericalLevelDataTest, BoundsNearTheIntLimitsDoNotOverflow) {
    // The levels begin at INT_MIN, -1, INT_MAX - 1 and 4294967293, so the last start and its end
    // do not fit 32 bits and need wider arithmetic. INT_MAX - 1 is thus exactly the start of level
    // 2, with progress 0.
    auto config =
        std::make_shared<QuibNumericalLevelFixedIntervalConfigData>(INT_MAX, INT_MIN, true, 0, 3);
    EXPECT_FALSE(config->LevelIsFull(INT_MAX)) << "the last level ends far past the int range";
    int32_t level = 0;
    EXPECT_NEAR(config->GetLevelProgress(INT_MAX - 1, level), 0.0f, 1e-6);
    EXPECT_EQ(level, 2);
    EXPECT_FALSE(config->LevelIsEmpty(INT_MIN));
}

TEST(QuibNumericalLevelDataTest, IncreasesMoveTheLevel) {
    auto config = std::make_shared<QuibNumericalLevelFixedIntervalConfigData>(10, 0, true, 1, 5);
    QuibNumericalLevelData data(5, config);
    EXPECT_EQ(data.CurrLevel(), 1);
    // 5 + 20 = 25 lies halfway through level 3, which runs from 20 to 30; taking 25 away returns
    // to 0 and level 1.
    ASSERT_TRUE(data.Increase(20));
    EXPECT_EQ(data.CurrLevel(), 3);
    EXPECT_FLOAT_EQ(data.CurrLevelProgress(), 0.5f);
    ASSERT_TRUE(data.Decrease(25));
    EXPECT_EQ(data.CurrLevel(), 1);
}

TEST(QuibNumericalLevelDataTest, WithoutAConfigurationTheLevelStaysZero) {
    QuibNumericalLevelData data(500);
    // The value still accepts changes without a configuration; only the level and its progress
    // stay at 0.
    ASSERT_TRUE(data.Increase(7));
    EXPECT_EQ(data.CurrLevel(), 0);
    EXPECT_EQ(data.CurrLevelProgress(), 0);
}

TEST(QuibNumericalLevelDataTest, ACloneSharesTheConfigurationAndLeavesTheSource) {
    auto config = std::make_shared<QuibNumericalLevelFixedIntervalConfigData>(10, 0, true, 1, 5);
    QuibNumericalLevelData source(25, config);
    const auto copy = source.Clone();
    // Clone returns a pointer to the base, so the cast shows that the copy kept the derived type.
    const auto* level = dynamic_cast<const QuibNumericalLevelData*>(copy.get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Value(), 25);
    EXPECT_EQ(level->Min(), 0);
    EXPECT_EQ(level->Max(), INT_MAX);
    // Comparing addresses, not contents: the copy must point to the same configuration object.
    EXPECT_EQ(level->LevelConfigData().get(), config.get());
    EXPECT_EQ(level->CurrLevel(), 3);
    EXPECT_FLOAT_EQ(level->CurrLevelProgress(), 0.5f);
    EXPECT_EQ(source.Value(), 25);
    EXPECT_EQ(source.LevelConfigData().get(), config.get());
}

TEST(QuibNumericalLevelDataTest, CloningFromAPlainValueIsAProgrammingError) {
    QuibNumericalLevelData target;
    const QuibNumericalData plain(3);
    // CloneContent accepts any base reference, but a plain value carries no level configuration,
    // so the call throws.
    EXPECT_ANY_THROW(target.CloneContent(plain));
}

}  // namespace
}  // namespace kit
