// Ticker timers and stopwatches on virtual time and the device clock.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "kernel/KernelFixture.h"
#include "kernel/app/ZarnSettingsData.h"
#include "kernel/ticker/TickerService.h"

namespace kernel {
namespace {

// Runs the ticker's routines on the fixture's host.
class HostRunner : public IRoutineRunner {
public:
    // Keeps a reference without owning it, so the host must outlive the runner and the ticker that
    // holds it.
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
    // Wires by hand what the ticker needs for its timers: something to run routines on, the
    // completion signal and a logger. The listener appends to completed, so the order and number
    // of signals can be checked.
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
    // The time is rounded up before it is split into minutes and seconds. That is why 119.2
    // becomes 120 and reads 2:00 rather than 1:60, and why a running count shows 0:00 no earlier
    // than at zero.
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
    // The text for a missing timer depends on its id: the reward and energy timers have texts of
    // their own, and other ids fall back to a zero count.
    for (const Case& c : {Case{"rewardTimer", " ", " "}, Case{"energyTimer", "Full", "Full"},
                          Case{"x", "00:00", "0"}}) {
        EXPECT_EQ(ticker.TimerCounter(c.id), c.counter) << c.id;
        EXPECT_EQ(ticker.TimerCounterInSeconds(c.id), c.inSeconds) << c.id;
        EXPECT_EQ(ticker.TimeInDays(c.id), c.counter) << c.id;
    }
    // "any" is a special id that asks whether some timer is running, whatever it is called.
    EXPECT_FALSE(ticker.IsTimerRunning("any"));
    EXPECT_EQ(ticker.StopwatchCounter("x"), "-");
    EXPECT_EQ(TickerService::GetFloat("2.5"), 2.5f);
    // Text that is not a number reads as 0 and does not throw.
    EXPECT_EQ(TickerService::GetFloat("two"), 0.0f);
}

TEST_F(TickerServiceTest, AOneShotTimerCountsDownSignalsOnceAndShowsZeroPastIt) {
    ticker.StartTimer(2.5f, "x", false);
    // 2.5 s rounds up to 3. After one second 1.5 s are left, which rounds up to 2.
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
    // Removing the entry must not signal a second time.
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(TickerServiceTest, ALoopingTimerSignalsAtEveryZeroAndStartsOver) {
    ticker.StartTimer(2, "loop", true);
    Seconds(5);
    // A period of 2 s completes twice in five seconds; the third completion would need six.
    EXPECT_EQ(completed, (std::vector<std::string>{"loop", "loop"}));
    EXPECT_TRUE(ticker.IsTimerRunning("loop"));
}

TEST_F(TickerServiceTest, ARunningIdIsRefusedBeforeAnythingStarts) {
    ticker.StartTimer(90, "x", false);
    ticker.StartTimer(10, "x", false);
    EXPECT_TRUE(console.Contains("TickerService: a timer with the id \"x\" is running already"));
    EXPECT_EQ(ticker.TimerCounter("x"), "1:30");
    // Runs past the 10 s of the refused timer. Had its routine started, it would have signalled
    // "x" by now.
    Seconds(12);
    EXPECT_TRUE(completed.empty());  // no second routine counts down under the same id
}

TEST_F(TickerServiceTest, AStoppedTimerLeavesANewerOneOfTheSameIdAlone) {
    ticker.StartTimer(90, "x", false);
    // Stopping leaves the old routine with one step still to come. That step must recognise that
    // the entry now under "x" is not its own, or it would remove the new timer. The count of 0:28
    // is the new timer's 30 s less two.
    ticker.StopTimer("x");
    ticker.StartTimer(30, "x", false);
    Seconds(2);  // the stopped routine ends on its next step
    EXPECT_TRUE(ticker.IsTimerRunning("x"));
    EXPECT_EQ(ticker.TimerCounter("x"), "0:28");
    ticker.StopAllTimers();
    EXPECT_FALSE(ticker.IsTimerRunning("any"));
}

TEST_F(TickerServiceTest, LongTimersReadInDays) {
    // 1500 minutes are 25 hours, more than a day, so the text switches to days. Ninety minutes
    // stay in the minutes and seconds form.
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
    // Had the second start been accepted, the running count could have been reset or doubled; it
    // reads two seconds, with one decimal.
    EXPECT_EQ(ticker.StopwatchCounter("s"), "2.0");
    EXPECT_TRUE(ticker.IsStopwatchRunning("any"));
    ticker.StopStopwatch("s");
    EXPECT_EQ(ticker.StopwatchCounter("s"), "-");
}

// A game clock whose time texts are whole seconds since its epoch.
struct SecondsClock : IGameClock {
    LocalDateTime GetLocalTime() const override { return now; }
    std::optional<LocalDateTime> ParseTime(const std::string& text) const override {
        long long seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The whole text has to be a number: "12x" stops at the x and gives nullopt, not 12.
        if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
        return LocalDateTime(std::chrono::seconds(seconds));
    }
    // Drops fractions of a second by rounding down, so the text can be read back by ParseTime.
    std::string ToServerString(LocalDateTime t) const override {
        return std::to_string(
            std::chrono::floor<std::chrono::seconds>(t).time_since_epoch().count());
    }
    LocalDateTime GetDateStart(LocalDateTime t) const override { return t; }
    // Stands still unless a test moves it, even while frames run, so cooldowns computed from it
    // are exact.
    LocalDateTime now{std::chrono::seconds(1000000)};
};

// Plays both schedule roles from plain fields that a test edits directly. The reward queries
// ignore their id; the event end is looked up by id, and an unknown id gives an empty text.
struct Schedules : IRewardSchedules, IEventSchedules {
    std::vector<int32_t> GetDelays(const std::string&) const override { return delays; }
    DelayUnit GetDelayUnit(const std::string&) const override { return unit; }
    std::optional<int32_t> NextRewardIndex(const std::string&) const override { return next; }
    std::string GetLastRewardedDate(const std::string&) const override { return lastClaim; }
    std::string GetEventEndDate(const std::string& id) const override {
        const auto it = ends.find(id);
        return it == ends.end() ? "" : it->second;
    }
    std::vector<int32_t> delays;
    DelayUnit unit = DelayUnit::Days;
    // nullopt stands for a schedule without a next prize.
    std::optional<int32_t> next = 0;
    std::string lastClaim;
    std::map<std::string, std::string> ends;
};

// Fills the ticker's optional schedules as its container would, and nothing else.
struct ScheduleInjector {
    // The templates take whatever else the ticker asks for and leave it untouched. For the two
    // schedule types the non-template overloads below are the better match, so just those members
    // are filled and what the fixture set by hand stays in place.
    template <class T>
    void operator()(T&) {}
    template <class T>
    void Optional(T&) {}
    void Optional(std::shared_ptr<IRewardSchedules>& s) { s = schedules; }
    void Optional(std::shared_ptr<IEventSchedules>& s) { s = schedules; }
    std::shared_ptr<Schedules> schedules;
};

class TickerCooldownTest : public TickerServiceTest {
protected:
    // The clock and schedules have default initialisers, so they exist before this body runs and
    // can be handed over here.
    TickerCooldownTest() {
        ticker.serverTime = clock;
        Bind();
    }
    // The settings are a shared instance that a test below switches off; resetting them keeps that
    // from reaching later tests.
    ~TickerCooldownTest() override { ZarnSettingsData::Reset(); }
    // Hands the schedules to the ticker as its container would.
    void Bind() {
        ScheduleInjector in{schedules};
        ticker.Inject(in);
    }
    // A claim `ago` seconds before now.
    void ClaimedAgo(long long ago) {
        // A negative number of seconds puts the claim in the future.
        schedules->lastClaim = clock->ToServerString(clock->now - std::chrono::seconds(ago));
    }

    std::shared_ptr<SecondsClock> clock = std::make_shared<SecondsClock>();
    std::shared_ptr<Schedules> schedules = std::make_shared<Schedules>();
};

TEST_F(TickerCooldownTest, TheRewardCooldownIsTheNextDelayLessTheTimeSinceTheLastClaim) {
    using Unit = IRewardSchedules::DelayUnit;
    struct Case {
        const char* what;
        std::vector<int32_t> delays;
        Unit unit;
        std::optional<int32_t> next;
        long long claimedAgo;
        float cooldown;
    };
    // The cooldown is the delay less the age of the claim, and not below 0. A day claimed 2 h ago
    // gives 86400 - 7200 = 79200. Prize index 3 with two delays lands on the second one, so 10
    // minutes less 60 s gives 540. A claim dated after the clock gives 0, not more than a full
    // day.
    const Case cases[] = {
        {"a day, claimed 2 h ago", {1}, Unit::Days, 0, 7200, 79200},
        {"a day, claimed 25 h ago", {1}, Unit::Days, 0, 90000, 0},
        {"hours", {2}, Unit::Hours, 0, 600, 6600},
        {"minutes by the prize's index", {5, 10}, Unit::Minutes, 3, 60, 540},
        {"claimed this second", {1}, Unit::Days, 0, 0, 86400},
        {"no unit: one second", {7}, Unit::None, 0, 1, 0},
        {"the clock behind the claim", {1}, Unit::Days, 0, -60, 0},
        {"no delays", {}, Unit::Days, 0, 60, 0},
        {"no prize", {1}, Unit::Days, std::nullopt, 60, 0},
    };
    // The ticker shares this schedules object, so editing its fields is enough and nothing is
    // injected again.
    for (const Case& c : cases) {
        schedules->delays = c.delays;
        schedules->unit = c.unit;
        schedules->next = c.next;
        ClaimedAgo(c.claimedAgo);
        EXPECT_FLOAT_EQ(ticker.RewardTimerCooldown(), c.cooldown) << c.what;
        EXPECT_EQ(ticker.RewardTimerExpired(), c.cooldown == 0) << c.what;
    }
    // The case without delays and the one without a prize run once each, but both queries,
    // cooldown and expiry, write the line, which makes two.
    EXPECT_EQ(console.Count("the reward schedule \"gifts\" has no delays: no reward timer"), 2);
    EXPECT_EQ(console.Count("the reward schedule \"gifts\" has no prize: no reward timer"), 2);
}

TEST_F(TickerCooldownTest, TheRewardTimerStartsOnlyWhileAGiftIsAheadAndTheSystemIsOn) {
    schedules->delays = {1};
    // Claimed 90 s short of a day ago, so 90 s remain and the counter reads 1:30.
    ClaimedAgo(86400 - 90);
    ticker.Init();
    EXPECT_EQ(ticker.TimerCounter(TickerService::RewardTimerID), "1:30");

    ticker.StopAllTimers();
    ZarnSettingsData::Instance().SetIsRewardSystemEnabled(false);
    ticker.Init();
    EXPECT_FALSE(ticker.IsTimerRunning(TickerService::RewardTimerID)) << "the system is off";

    // Switched on again so that the missing delays are the sole reason left for no timer to start.
    ZarnSettingsData::Instance().SetIsRewardSystemEnabled(true);
    schedules->delays = {};
    ticker.StartRewardTimer();
    EXPECT_FALSE(ticker.IsTimerRunning(TickerService::RewardTimerID)) << "no delays";
}

TEST_F(TickerCooldownTest, AnEventTimerCountsDownToTheEventsEnd) {
    schedules->ends["cup"] = clock->ToServerString(clock->now + std::chrono::seconds(90));
    schedules->ends["over"] = clock->ToServerString(clock->now - std::chrono::seconds(1));
    // The event's end less the clock's present time, with 0 for an end in the past or an event
    // that is not known. Starting a timer for an event with nothing left does nothing.
    EXPECT_FLOAT_EQ(ticker.EventTimerCooldown("cup"), 90);
    EXPECT_FLOAT_EQ(ticker.EventTimerCooldown("over"), 0);
    EXPECT_FLOAT_EQ(ticker.EventTimerCooldown("unknown"), 0);
    EXPECT_TRUE(console.Contains("Event over expired!"));
    ticker.StartEventTimer("cup");
    ticker.StartEventTimer("over");
    EXPECT_EQ(ticker.TimerCounter("cup"), "1:30");
    EXPECT_FALSE(ticker.IsTimerRunning("over"));
}

}  // namespace
}  // namespace kernel
