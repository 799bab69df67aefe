// The age roller's arithmetic: its rows, the wrap-around, the scrolls that settle a row at the
// centre, the tick and the look.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/agegate/GameAgeGateRoller.h"

namespace kit {
namespace {

constexpr float kRow = GameAgeGateRoller::itemSizeY;

std::string CentreLabel(const GameAgeGateRoller& roller) {
    return roller.Rows()[*roller.NearestToCentre()].label;
}

// Frames of 1/30 s at the popup's speed until the scroll stops; false when it never does.
bool Settle(GameAgeGateRoller& roller, int maxFrames = 300) {
    const float factor = 15.0f / 30.0f;
    for (int i = 0; i < maxFrames && roller.Scrolling(); ++i) roller.Step(factor, factor);
    return !roller.Scrolling();
}

TEST(GameAgeGateRoller, TheRowsAreThePlaceholderThenEveryAgeWithPlusOnTheLast) {
    GameAgeGateRoller roller;
    roller.Build(1, 99);
    const auto& rows = roller.Rows();
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows[0].label, "--");
    EXPECT_EQ(rows[0].targetAge, GameAgeGateRoller::kNoAge);
    for (int age = 1; age <= 98; ++age) {
        EXPECT_EQ(rows[age].label, std::to_string(age));
        EXPECT_EQ(rows[age].targetAge, age);
    }
    EXPECT_EQ(rows[99].label, "99+");
    EXPECT_EQ(rows[99].targetAge, 99);
    EXPECT_FLOAT_EQ(roller.LimitPosY(), 3570);
    EXPECT_FLOAT_EQ(roller.TotalLengthY(), 7001);
    // The placeholder at the centre, the first ages below it, the last ones wrapped above it.
    EXPECT_EQ(CentreLabel(roller), "--");
    EXPECT_EQ(roller.CentreAge(), GameAgeGateRoller::kNoAge);
    EXPECT_FLOAT_EQ(rows[1].y, -kRow);
    EXPECT_FLOAT_EQ(rows[99].y, 71);
    for (const auto& row : rows) {
        EXPECT_LE(std::fabs(row.y), roller.LimitPosY()) << row.label;
    }

    GameAgeGateRoller from13;
    from13.Build(13, 20);  // no placeholder when the ages do not start at 1
    EXPECT_EQ(from13.Rows().size(), 8u);
    EXPECT_EQ(from13.Rows().front().label, "13");
    EXPECT_EQ(from13.Rows().back().label, "20+");
}

TEST(GameAgeGateRoller, DraggingPastTheLastAgeWrapsToThePlaceholderAndOn) {
    struct Case {
        const char* what;
        float rowsUp;  // rows dragged upwards (positive heights), one row per step
        const char* centre;
    };
    const Case cases[] = {
        {"to 13", 13, "13"},       {"to the last", 99, "99+"}, {"past the last", 100, "--"},
        {"and on", 101, "1"},      {"backwards", -1, "99+"},   {"backwards twice", -2, "98"},
        {"twice round", 201, "1"},
    };
    for (const Case& c : cases) {
        GameAgeGateRoller roller;
        roller.Build(1, 99);
        const int steps = static_cast<int>(std::fabs(c.rowsUp));
        for (int i = 0; i < steps; ++i) roller.DragBy(c.rowsUp > 0 ? kRow : -kRow);
        EXPECT_EQ(CentreLabel(roller), c.centre) << c.what;
        for (const auto& row : roller.Rows()) {
            ASSERT_LE(std::fabs(row.y), roller.LimitPosY()) << c.what << " " << row.label;
        }
    }
}

TEST(GameAgeGateRoller, EveryScrollSettlesWithTheNearestRowExactlyAtTheCentre) {
    struct Case {
        const char* what;
        float dragBy;     // a drag first (0: none)
        float lastDelta;  // its last step
        int arrowsDown;   // then arrows (negative: up)
        int tapRow;       // then a tap on this row (-1: none)
        int age;
    };
    const Case cases[] = {
        {"a slow drag lands on the nearest row", 13 * kRow + 20, 0.5f, 0, -1, 13},
        {"a drag stopping between rows", 13 * kRow + 40, 0.5f, 0, -1, 14},
        {"a flick carries on by ten times its last step", 10 * kRow, 21, 0, -1, 13},
        {"a flick downwards, past the placeholder", 0, -14, 0, -1, 98},
        {"arrows down", 0, 0, 13, -1, 13},
        {"arrows up from 13", 13 * kRow, 0, -2, -1, 11},
        {"a tap on a row", 0, 0, 0, 12, 12},
        {"a tap on a wrapped row", 0, 0, 0, 97, 97},
    };
    for (const Case& c : cases) {
        GameAgeGateRoller roller;
        roller.Build(1, 99);
        if (c.dragBy != 0 || c.lastDelta != 0) {
            roller.BeginDrag();
            roller.DragBy(c.dragBy);
            roller.EndDrag(c.lastDelta, 10);
            EXPECT_TRUE(roller.DragScrolling()) << c.what;
            ASSERT_TRUE(Settle(roller)) << c.what;
        }
        for (int i = 0; i < std::abs(c.arrowsDown); ++i) roller.Arrow(c.arrowsDown < 0);
        if (c.tapRow >= 0) roller.TapRow(static_cast<std::size_t>(c.tapRow));
        ASSERT_TRUE(Settle(roller)) << c.what;
        EXPECT_EQ(roller.CentreAge(), c.age) << c.what;
        EXPECT_EQ(roller.RollerY(), 0) << c.what;
        const float centre = roller.Rows()[*roller.NearestToCentre()].y;
        EXPECT_NEAR(centre, 0, GameAgeGateRoller::kSnapDistance) << c.what;
    }
}

TEST(GameAgeGateRoller, ATapOnTheCentredRowOrADragStopsTheScroll) {
    GameAgeGateRoller roller;
    roller.Build(1, 99);
    roller.TapRow(0);
    EXPECT_FALSE(roller.Scrolling());
    roller.Arrow(false);
    EXPECT_TRUE(roller.ClickScrolling());
    roller.BeginDrag();
    EXPECT_FALSE(roller.Scrolling());
    roller.EndDrag(0, 10);
    roller.TapRow(5);
    EXPECT_TRUE(roller.ClickScrolling());
    EXPECT_FALSE(roller.DragScrolling());
}

TEST(GameAgeGateRoller, EachRowTicksOnceAsItPassesTheCentre) {
    GameAgeGateRoller roller;
    std::vector<std::size_t> ticks;
    roller.onTick = [&](std::size_t row) { ticks.push_back(row); };
    roller.Build(1, 99);
    EXPECT_TRUE(ticks.empty());  // the centred row at the start is current without a tick
    for (int i = 0; i < 3 * 7; ++i) roller.DragBy(kRow / 7);
    EXPECT_EQ(ticks, (std::vector<std::size_t>{1, 2, 3}));
    roller.DragBy(1);  // still within the current row's reach
    EXPECT_EQ(ticks.size(), 3u);
}

TEST(GameAgeGateRoller, ARowFadesAndShrinksWithinOneRowOfTheCentre) {
    struct Case {
        float y;
        float blend;
        float scale;
    };
    for (const Case c : {Case{0, 0, 1.1f}, Case{35, 0.5f, 1.0f}, Case{-35, 0.5f, 1.0f},
                         Case{70, 1, 0.9f}, Case{700, 1, 0.9f}}) {
        EXPECT_FLOAT_EQ(GameAgeGateRoller::Blend(c.y), c.blend) << c.y;
        EXPECT_FLOAT_EQ(GameAgeGateRoller::TextScale(c.y), c.scale) << c.y;
    }
}

}  // namespace
}  // namespace kit
