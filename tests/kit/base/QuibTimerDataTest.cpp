/*
 * Drives a timer by shifting the engine's virtual wall clock, so that runs of minutes or hours
 * pass without waiting. The tests start a run, move the clock, change the interval or target, and
 * read back whether the run is on and whether its target is reached, which are two separate
 * answers. The rest covers the text form of time spans and the JSON form, which stores the
 * interval as such text. The clock is static state, so the fixture records it before a test and
 * restores it afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/Time.h"
#include "kit/base/QuibTimerData.h"
#include "meta/Json.h"

namespace kit {
namespace {

using namespace std::chrono_literals;
using TimeSpan = QuibTimerData::TimeSpan;

// Moves the engine's wall clock (virtual time) and puts it back afterwards.
class QuibTimerDataTest : public ::testing::Test {
protected:
    void TearDown() override { eng::WallClock::SetVirtualEpoch(epoch_); }
    // The shift adds to the current epoch, so moves accumulate: 59 minutes and then 2 leave the
    // clock 61 minutes ahead.
    void MoveClock(std::chrono::system_clock::duration by) {
        eng::WallClock::SetVirtualEpoch(eng::WallClock::VirtualEpoch() + by);
    }

private:
    eng::WallClock::TimePoint epoch_ = eng::WallClock::VirtualEpoch();
};

TEST_F(QuibTimerDataTest, ANewTimerIsReached) {
    const QuibTimerData timer;
    EXPECT_FALSE(timer.IsTiming());
    // A timer that was never started already counts as reached; IsTiming() tells it from a run
    // that is waiting at its target.
    EXPECT_TRUE(timer.IsTargetReached());
    EXPECT_EQ(timer.FinishCount(), 0);
}

TEST_F(QuibTimerDataTest, ChangingTheIntervalOfARunningTimer) {
    struct Case {
        const char* what;
        bool changeTarget;
        TimeSpan endsAfterStart;
    } cases[] = {{"with the flag the run gets the new length", true, 45min},
                 {"without the flag the run keeps its end", false, 30min}};
    for (const Case& c : cases) {
        QuibTimerData timer(30min, "done");
        const auto start = QuibTimerData::Now();
        ASSERT_TRUE(timer.StartTimer());
        MoveClock(10min);
        // With the flag the target is counted from the start of the run, not from now: 45 minutes
        // after the start and not 55, although 10 have passed. Without it the target stays at 30.
        timer.ChangeInterval(45min, c.changeTarget);
        EXPECT_EQ(timer.TargetTime() - start, c.endsAfterStart) << c.what;
        EXPECT_EQ(timer.IntervalTime(), TimeSpan{45min}) << c.what;
        // Starting again succeeds while the earlier run is still on, and the target then counts
        // from the moved clock.
        ASSERT_TRUE(timer.StartTimer());
        EXPECT_EQ(timer.TargetTime() - QuibTimerData::Now(), TimeSpan{45min})
            << c.what << ": the next run uses the new interval";
    }
}

TEST_F(QuibTimerDataTest, MovingTheClockPastTheTargetReachesIt) {
    QuibTimerData timer(1h, "");
    ASSERT_TRUE(timer.StartTimer());
    EXPECT_FALSE(timer.IsTargetReached());
    MoveClock(59min);
    EXPECT_FALSE(timer.IsTargetReached());
    MoveClock(2min);
    EXPECT_TRUE(timer.IsTargetReached());
    timer.FinishTimer();
    EXPECT_FALSE(timer.IsTiming());
    EXPECT_EQ(timer.FinishCount(), 1);
    timer.ResetFinishCount();
    EXPECT_EQ(timer.FinishCount(), 0);
}

TEST_F(QuibTimerDataTest, ReachTargetNowAndTargetMoves) {
    QuibTimerData timer(2h, "");
    ASSERT_TRUE(timer.StartTimer());
    timer.ReachTargetNow();
    EXPECT_TRUE(timer.IsTiming());
    EXPECT_TRUE(timer.IsTargetReached());
    timer.ChangeTarget(TimeSpan{5min});
    EXPECT_FALSE(timer.IsTargetReached());
}

TEST_F(QuibTimerDataTest, IntervalTextsBothWays) {
    // A lone number means days, a dot sets the days off from the hours, 24 hours are already out
    // of range and eight fraction digits are too many. Refused text changes nothing.
    struct Case {
        const char* what;
        const char* text;
        TimeSpan expected;
    } cases[] = {
        {"unparsable text keeps the interval", "abc", 30min},
        {"one hour", "01:00:00", 1h},
        {"two days", "2.00:00:00", 48h},
        {"a fraction", "00:00:01.5", 1500ms},
        {"negative", "-00:10:00", -10min},
        {"whole days", "3", 72h},
        {"hours out of range", "24:00:00", 30min},
        {"trailing text", "01:00:00x", 30min},
        {"eight fraction digits", "00:00:01.12345678", 30min},
        {"empty", "", 30min},
    };
    for (const Case& c : cases) {
        // A fresh timer for each case, so a kept 30 minutes comes from the constructor and not
        // from an earlier text.
        QuibTimerData timer(30min, "");
        timer.SetIntervalString(c.text);
        EXPECT_EQ(timer.IntervalTime(), c.expected) << c.what;
    }
    struct Text {
        // The seventh fraction digit is one unit of TimeSpan: 12345 units read as 0.0012345 s, so
        // a unit is 100 ns.
        TimeSpan span;
        const char* expected;
    } texts[] = {{30min, "00:30:00"},
                 {48h, "2.00:00:00"},
                 {-90s, "-00:01:30"},
                 {TimeSpan{12345}, "00:00:00.0012345"},
                 {TimeSpan{0}, "00:00:00"}};
    for (const Text& t : texts) {
        EXPECT_EQ(QuibTimerData::TimeSpanText(t.span), t.expected);
        EXPECT_EQ(QuibTimerData::ParseTimeSpan(t.expected), t.span) << t.expected;
    }
}

TEST_F(QuibTimerDataTest, SavedAsJsonAndRestored) {
    QuibTimerData timer(TimeSpan{90min}, "tea");
    ASSERT_TRUE(timer.StartTimer());
    const std::string text = meta::ToJsonText(timer);
    EXPECT_NE(text.find("\"IntervalString\":\"01:30:00\""), std::string::npos) << text;
    QuibTimerData restored;
    std::string error;
    ASSERT_TRUE(meta::FromJsonText(text, restored, &error)) << error;
    EXPECT_TRUE(restored.IsTiming());
    EXPECT_EQ(restored.IntervalTime(), TimeSpan{90min});
    EXPECT_EQ(restored.TargetTime(), timer.TargetTime());
    EXPECT_EQ(restored.NotificationText(), "tea");
    const auto copy = timer.Clone();
    EXPECT_EQ(copy->TargetTime(), timer.TargetTime());
    EXPECT_EQ(copy->IntervalTime(), timer.IntervalTime());
}

}  // namespace
}  // namespace kit
