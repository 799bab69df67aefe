#pragma once
// Named countdown timers and stopwatches. A timer is a routine stepped once a second that
// subtracts the clock time passed since its previous step (so time paused or in the background
// counts), keeps a "m:ss" text of the time left and sends TimerLoopCompleteSignal with its id
// each time it reaches zero; then it starts over (looping) or ends (one-shot). On top, two
// cooldowns on the game clock: to the next gift of the "gifts" schedule (the reward timer, started
// when the service is made) and to the end of a live event. A shared singleton of the main
// context; nothing is saved.
#include <map>
#include <memory>
#include <string>

#include "engine/Logger.h"
#include "kernel/interfaces/IGameClock.h"
#include "kernel/interfaces/ITickerSchedules.h"
#include "kernel/signals/KernelSignals.h"
#include "kernel/tasks/IRoutineRunner.h"
#include "kernel/tasks/StopwatchObject.h"
#include "kernel/ticker/ITickerClock.h"
#include "kernel/ticker/TickerObject.h"

namespace kernel {

class TickerService {
public:
    static constexpr const char* RewardTimerID = "rewardTimer";
    static constexpr const char* EnergyTimerID = "energyTimer";
    // The reward schedule the reward timer counts down to.
    static constexpr const char* RewardConfigID = "gifts";

    std::shared_ptr<IRoutineRunner> routineRunner;
    std::shared_ptr<TimerLoopCompleteSignal> onTimerLoopCompleteSignal;
    std::shared_ptr<eng::Logger> logger;
    std::shared_ptr<ITickerClock> clock;  // optional: the device's clock stands in
    // Optional, as the schedules are: without them the cooldowns are over.
    std::shared_ptr<IGameClock> serverTime;

    template <class I>
    void Inject(I& in) {
        in(routineRunner);
        in(onTimerLoopCompleteSignal);
        in(logger);
        in.Optional(clock);
        in.Optional(serverTime);
        in.Optional(rewardSchedules_);
        in.Optional(eventSchedules_);
    }
    void PostConstruct() { Init(); }
    // Starts the reward timer when the reward system is on.
    void Init();

    TickerService() = default;
    TickerService(const TickerService&) = delete;
    TickerService& operator=(const TickerService&) = delete;
    ~TickerService();

    // Refused with an error line, before anything starts, while id is still running.
    void StartTimer(float from, const std::string& id, bool looping);
    void StopTimer(const std::string& id);
    void StopAllTimers();
    [[nodiscard]] std::string TimerCounter(const std::string& id) const;
    [[nodiscard]] std::string TimerCounterInSeconds(const std::string& id) const;
    // Beyond 24 hours, whole days as "<n>D left"; else the counter text.
    [[nodiscard]] std::string TimeInDays(const std::string& id) const;
    // "any": whether anything runs.
    [[nodiscard]] bool IsTimerRunning(const std::string& id) const;

    void StartStopwatch(const std::string& id);
    // Seconds with one decimal; "-" when there is no such stopwatch.
    [[nodiscard]] std::string StopwatchCounter(const std::string& id) const;
    void StopStopwatch(const std::string& id);
    [[nodiscard]] bool IsStopwatchRunning(const std::string& id) const;

    // The delay before the next gift, in seconds; 0 (with a warning) when the schedule has no
    // prize or no delays.
    [[nodiscard]] float GetRewardDelayInSeconds() const;
    // Seconds until the next gift may be claimed; 0 once it may.
    [[nodiscard]] float RewardTimerCooldown() const;
    [[nodiscard]] bool RewardTimerExpired() const;
    void StartRewardTimer();
    // Seconds until the live event ends; 0 once it has.
    [[nodiscard]] float EventTimerCooldown(const std::string& eventID) const;
    void StartEventTimer(const std::string& eventID);

    // The number in text; 0 when it is none.
    [[nodiscard]] static float GetFloat(const std::string& text);
    // "{minutes}:{seconds:00}" of a time left, taken up to the next whole second.
    [[nodiscard]] static std::string CounterText(float timeLeft, float* minutes = nullptr,
                                                 float* seconds = nullptr);

private:
    eng::Routine TimerRoutine(std::shared_ptr<TickerObject> ticker, float from, std::string id,
                              bool looping);
    ITickerClock::TimePoint Read(TickerObject& ticker);
    void Error(const std::string& message) const;
    void Log(std::string_view tag, const std::string& message,
             eng::LogKind kind = eng::LogKind::Log) const;
    // The time since the last gift's claim; none without a clock or a readable claim date.
    [[nodiscard]] std::optional<LocalDateTime::duration> SinceLastReward() const;

    std::shared_ptr<IRewardSchedules> rewardSchedules_;
    std::shared_ptr<IEventSchedules> eventSchedules_;

    std::map<std::string, std::shared_ptr<TickerObject>> _runningTickers;
    std::map<std::string, StopwatchObject> _runningStopwatches;
};

}  // namespace kernel
