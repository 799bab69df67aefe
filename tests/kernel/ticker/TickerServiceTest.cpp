// Ticker timers and stopwatches on virtual time and the device clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "kernel/KernelFixture.h"
#include "kernel/ticker/TickerService.h"

namespace kernel {
namespace {

// Runs the ticker's routines on the fixture's host.
class HostRunner : public IRoutineRunner {
public:
    explicit HostRunner(TaskFactory& host) : host_(host) {}
    eng::RoutineHandle StartRoutine(eng::Routine routine) override {
        return host_.StartRoutine(std::move(routine));
    }
    void StopRoutine(const eng::RoutineHandle& handle) override { host_.StopRoutine(handle); }

private:
    TaskFactory& host_;
};

class TickerServiceTest : public test::KernelFixture {
protected:
    TickerServiceTest() {
        ticker.routineRunner = std::make_shared<HostRunner>(*host);
        ticker.onTimerLoopCompleteSignal = std::make_shared<TimerLoopCompleteSignal>();
        ticker.logger = std::make_shared<eng::Logger>();
        ticker.onTimerLoopCompleteSignal->AddListener(
            [this](const std::string& id) { completed.push_back(id); });
    }
    // Virtual real time (the device clock) and game time advance together, one second a step.
    void Seconds(int n) { engine.RunFrames(n * 30); }

    TickerService ticker;
    std::vector<std::string> completed;
};

TEST_F(TickerServiceTest, CounterTextsRoundTheTimeLeftUpToTheNextSecond) {
    struct Case {
        const char* what;
        float timeLeft;
        const char* text;
    };
    for (const Case& c :
         {Case{"fraction rounds up", 125.3f, "2:06"},
          Case{"59.2 s carries a minute", 119.2f, "2:00"}, Case{"under a minute", 59.5f, "1:00"},
          Case{"minutes are unbounded", 3600, "60:00"}, Case{"whole", 90, "1:30"},
          Case{"zero", 0, "0:00"}}) {
        EXPECT_EQ(TickerService::CounterText(c.timeLeft), c.text) << c.what;
    }
}

TEST_F(TickerServiceTest, QueriesWithoutARunningTimerGiveTheDefaults) {
    struct Case {
        const char* id;
        const char* counter;
        const char* inSeconds;
    };
    for (const Case& c : {Case{"rewardTimer", " ", " "}, Case{"energyTimer", "Full", "Full"},
                          Case{"x", "00:00", "0"}}) {
        EXPECT_EQ(ticker.TimerCounter(c.id), c.counter) << c.id;
        EXPECT_EQ(ticker.TimerCounterInSeconds(c.id), c.inSeconds) << c.id;
        EXPECT_EQ(ticker.TimeInDays(c.id), c.counter) << c.id;
    }
    EXPECT_FALSE(ticker.IsTimerRunning("any"));
    EXPECT_EQ(ticker.StopwatchCounter("x"), "-");
    EXPECT_EQ(TickerService::GetFloat("2.5"), 2.5f);
    EXPECT_EQ(TickerService::GetFloat("two"), 0.0f);
}

TEST_F(TickerServiceTest, AOneShotTimerCountsDownSignalsOnceAndShowsZeroPastIt) {
    ticker.StartTimer(2.5f, "x", false);
    EXPECT_EQ(ticker.TimerCounter("x"), "0:03");  // the first step runs inside the start
    EXPECT_TRUE(ticker.IsTimerRunning("any"));
    Seconds(1);
    EXPECT_EQ(ticker.TimerCounter("x"), "0:02");
    Seconds(2);
    // The clock passed zero by half a second: the text still reads 0:00, not a negative count.
    EXPECT_EQ(completed, std::vector<std::string>{"x"});
    EXPECT_EQ(ticker.TimerCounter("x"), "0:00");
    EXPECT_EQ(ticker.TimerCounterInSeconds("x"), "0");
    Seconds(2);  // the entry goes at the step after zero
    EXPECT_FALSE(ticker.IsTimerRunning("x"));
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(TickerServiceTest, ALoopingTimerSignalsAtEveryZeroAndStartsOver) {
    ticker.StartTimer(2, "loop", true);
    Seconds(5);
    EXPECT_EQ(completed, (std::vector<std::string>{"loop", "loop"}));
    EXPECT_TRUE(ticker.IsTimerRunning("loop"));
}

TEST_F(TickerServiceTest, ARunningIdIsRefusedBeforeAnythingStarts) {
    ticker.StartTimer(90, "x", false);
    ticker.StartTimer(10, "x", false);
    EXPECT_TRUE(console.Contains("TickerService: a timer with the id \"x\" is running already"));
    EXPECT_EQ(ticker.TimerCounter("x"), "1:30");
    Seconds(12);
    EXPECT_TRUE(completed.empty());  // no second routine counts down under the same id
}

TEST_F(TickerServiceTest, AStoppedTimerLeavesANewerOneOfTheSameIdAlone) {
    ticker.StartTimer(90, "x", false);
    ticker.StopTimer("x");
    ticker.StartTimer(30, "x", false);
    Seconds(2);  // the stopped routine ends on its next step
    EXPECT_TRUE(ticker.IsTimerRunning("x"));
    EXPECT_EQ(ticker.TimerCounter("x"), "0:28");
    ticker.StopAllTimers();
    EXPECT_FALSE(ticker.IsTimerRunning("any"));
}

TEST_F(TickerServiceTest, LongTimersReadInDays) {
    ticker.StartTimer(1500 * 60, "long", false);
    ticker.StartTimer(90 * 60, "short", false);
    EXPECT_EQ(ticker.TimeInDays("long"), "1D left");
    EXPECT_EQ(ticker.TimeInDays("short"), "90:00");
}

TEST_F(TickerServiceTest, StopwatchesCountInTenthsAndRefuseARunningId) {
    ticker.StartStopwatch("s");
    ticker.StartStopwatch("s");
    EXPECT_TRUE(console.Contains("a stopwatch with the id \"s\" is running already"));
    Seconds(2);
    EXPECT_EQ(ticker.StopwatchCounter("s"), "2.0");
    EXPECT_TRUE(ticker.IsStopwatchRunning("any"));
    ticker.StopStopwatch("s");
    EXPECT_EQ(ticker.StopwatchCounter("s"), "-");
}

}  // namespace
}  // namespace kernel
