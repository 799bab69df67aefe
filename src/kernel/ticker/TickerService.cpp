/*
 * Keeps countdowns and stopwatches by id, and turns schedule dates into the lengths of the reward
 * and event timers. StartTimer puts a shared record in _runningTickers and runs TimerRoutine on
 * it, which wakes about once a second, takes off the clock time that passed and refreshes the text
 * the readers return. Timers end through a stop flag that the routine looks at on its next step,
 * so the map and the routine may let go of a record at different moments. Stopwatches have no
 * routine and are measured when read.
 */
#include "kernel/ticker/TickerService.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Time.h"
#include "kernel/app/ZarnSettingsData.h"

namespace kernel {

namespace {
const std::string kAny = "any";

constexpr std::string_view kRewardTag = "<color=yelow>RewardTimer: ";
constexpr std::string_view kEventTag = "<color=blue>EventTimer: </color>";

// Rounds towards the past: 10:00:05.9 becomes 10:00:05.
std::chrono::system_clock::time_point WholeSeconds(std::chrono::system_clock::time_point t) {
    return std::chrono::floor<std::chrono::seconds>(t);
}

float Seconds(LocalDateTime::duration span) { return std::chrono::duration<float>(span).count(); }

// "2024-03-10 10:00:00"
std::string DateText(LocalDateTime t) {
    // Rounding down to the day gives midnight, and what is left over is the time of day.
    const auto day = std::chrono::floor<std::chrono::days>(t);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(t - day)};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return text;
}
}  // namespace

void TickerService::Init() {
    if (ZarnSettingsData::Instance().IsRewardSystemEnabled()) StartRewardTimer();
}

void TickerService::Log(std::string_view tag, const std::string& message, eng::LogKind kind) const {
    if (logger) logger->Log(tag, message, kind);
}

TickerService::~TickerService() {
    // The routines use this service: none may outlive it.
    for (const auto& [id, ticker] : _runningTickers) {
        if (routineRunner && !ticker->routine.IsEmpty())
            routineRunner->StopRoutine(ticker->routine);
    }
}

void TickerService::Error(const std::string& message) const {
    if (logger) logger->Log("TickerService", message, eng::LogKind::Error);
}

// Seconds are rounded up, so 61.2 reads 1:02. Minutes are not folded into hours: 7200 reads
// 120:00. Either out pointer may be null.
std::string TickerService::CounterText(float timeLeft, float* minutesOut, float* secondsOut) {
    float minutes = std::floor(timeLeft / 60.0f);
    float seconds = std::ceil(std::fmod(timeLeft, 60.0f));
    // Rounding up can reach a full minute: 119.5 gives 1 minute and 60 seconds, which must read
    // 2:00 and not 1:60.
    if (seconds == 60.0f) {
        minutes += 1;
        seconds = 0;
    }
    if (minutesOut) *minutesOut = minutes;
    if (secondsOut) *secondsOut = seconds;
    char text[32];
    std::snprintf(text, sizeof text, "%.0f:%02.0f", minutes, seconds);
    return text;
}

void TickerService::StartTimer(float from, const std::string& id, bool looping) {
    // A running timer keeps its time; a second start under its id is refused and logged.
    if (_runningTickers.contains(id)) {
        Error("a timer with the id \"" + id + "\" is running already");
        return;
    }
    auto ticker = std::make_shared<TickerObject>();
    // Entered before the routine starts, so that a first step run inside StartRoutine finds its
    // record in the map.
    _runningTickers.emplace(id, ticker);
    ticker->routine = routineRunner->StartRoutine(TimerRoutine(ticker, from, id, looping));
}

ITickerClock::TimePoint TickerService::Read(TickerObject& ticker) {
    // An empty lastSystemTime marks the first step, so the routine has to call this before it
    // stores a reading. Once the game clock is chosen, clock must stay set for as long as the
    // timer runs.
    if (!ticker.lastSystemTime) ticker.onGameClock = clock && clock->HasInternetConnection();
    return ticker.onGameClock ? clock->GetLocalTime() : eng::WallClock::Now();
}

// The arguments are taken by value because the routine outlives the call that made it. Its share
// of the record keeps that alive after StopTimer has erased the map entry.
eng::Routine TickerService::TimerRoutine(std::shared_ptr<TickerObject> ticker, float from,
                                         std::string id, bool looping) {
    ticker->timeLeft = from;
    while (true) {
        // A one-shot timer that ran out is removed here, one step after its signal, and until then
        // it still counts as running.
        if (ticker->stop) {
            ticker->routine = {};
            // A newer timer under the same id is not this one's to remove.
            const auto it = _runningTickers.find(id);
            if (it != _runningTickers.end() && it->second == ticker) _runningTickers.erase(it);
            co_return;
        }
        const auto now = Read(*ticker);
        if (ticker->lastSystemTime) {
            // Taking the clock difference, and not a fixed second per step, covers long gaps: with
            // 90 left and 30 seconds between two whole-second readings, 60 remain.
            ticker->timeLeft -= std::chrono::duration<float>(now - *ticker->lastSystemTime).count();
        }
        ticker->lastSystemTime = WholeSeconds(now);
        if (ticker->timeLeft <= 0) {
            if (looping) {
                // The restart drops the overshoot: a 10 second loop found at -3 goes back to 10,
                // with one signal.
                ticker->timeLeft = from;
            } else {
                ticker->stop = true;
                ticker->timeLeft = 0;  // a one-shot timer that overshot still reads 0:00
            }
            // The record is still in the map and its text is from the previous step. A handler
            // that wants to start the same id again has to call StopTimer first.
            onTimerLoopCompleteSignal->Dispatch(id);
        }
        ticker->timerCounter = CounterText(ticker->timeLeft, &ticker->minutes, &ticker->seconds);
        co_yield eng::Seconds{1};
    }
}

void TickerService::StopTimer(const std::string& id) {
    const auto it = _runningTickers.find(id);
    if (it == _runningTickers.end()) return;
    // The flag ends the routine at its next step, while the erase frees the id at once for a new
    // timer.
    it->second->stop = true;
    _runningTickers.erase(it);
}

void TickerService::StopAllTimers() {
    for (const auto& [id, ticker] : _runningTickers) ticker->stop = true;
    _runningTickers.clear();
}

std::string TickerService::TimerCounter(const std::string& id) const {
    if (const auto it = _runningTickers.find(id); it != _runningTickers.end())
        return it->second->timerCounter;
    // Texts for timers that are not running; TimeInDays relies on the first two not parsing as
    // numbers.
    if (id == RewardTimerID) return " ";
    if (id == EnergyTimerID) return "Full";
    return "00:00";
}

std::string TickerService::TimerCounterInSeconds(const std::string& id) const {
    if (const auto it = _runningTickers.find(id); it != _runningTickers.end()) {
        // Cut off, not rounded up as in the counter text: 59.9 gives 59 here and 1:00 there.
        return std::to_string(static_cast<long long>(std::trunc(it->second->timeLeft)));
    }
    if (id == RewardTimerID) return " ";
    if (id == EnergyTimerID) return "Full";
    return "0";
}

std::string TickerService::TimeInDays(const std::string& id) const {
    const std::string counter = TimerCounter(id);
    // Without a colon find returns npos, and substr then takes the whole text.
    const std::string minutesText = counter.substr(0, counter.find(':'));
    float minutes = 0;
    const auto [end, error] =
        std::from_chars(minutesText.data(), minutesText.data() + minutesText.size(), minutes);
    // The non-running defaults (" ", "Full") are no count of minutes: they stay as they are.
    if (error != std::errc{} || end == minutesText.data()) return counter;
    const float hours = minutes / 60.0f;
    if (hours < 24) return counter;
    // Whole days only: a counter of 3000:00 is 50 hours and gives "2D left". Below 24 hours the
    // counter is returned as it is.
    return std::to_string(static_cast<int>(std::floor(hours)) / 24) + "D left";
}

bool TickerService::IsTimerRunning(const std::string& id) const {
    // This id asks about the whole map, so a timer started under it cannot be asked about by
    // itself.
    if (id == kAny) return !_runningTickers.empty();
    return _runningTickers.contains(id);
}

void TickerService::StartStopwatch(const std::string& id) {
    if (_runningStopwatches.contains(id)) {
        Error("a stopwatch with the id \"" + id + "\" is running already");
        return;
    }
    StopwatchObject& stopwatch = _runningStopwatches[id];
    stopwatch.id = id;
    stopwatch.stopwatch.Start();
}

// One decimal, so 3.26 seconds read 3.3; an id that is not running reads "-".
std::string TickerService::StopwatchCounter(const std::string& id) const {
    const auto it = _runningStopwatches.find(id);
    if (it == _runningStopwatches.end()) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", it->second.stopwatch.ElapsedSeconds());
    return text;
}

void TickerService::StopStopwatch(const std::string& id) {
    const auto it = _runningStopwatches.find(id);
    if (it == _runningStopwatches.end()) return;
    it->second.stopwatch.Stop();
    // The measured time goes with the entry, so it has to be read before the stop.
    _runningStopwatches.erase(it);
}

bool TickerService::IsStopwatchRunning(const std::string& id) const {
    if (id == kAny) return !_runningStopwatches.empty();
    return _runningStopwatches.contains(id);
}

float TickerService::GetRewardDelayInSeconds() const {
    const auto index =
        rewardSchedules_ ? rewardSchedules_->NextRewardIndex(RewardConfigID) : std::nullopt;
    // Delays are fetched only when there is a next prize, so both gaps end in the branch below and
    // the message can tell which one it was.
    const auto delays =
        index ? rewardSchedules_->GetDelays(RewardConfigID) : std::vector<int32_t>{};
    if (delays.empty()) {
        // No prize or no delay to wait for: no reward timer.
        Log("TickerService",
            std::string("the reward schedule \"") + RewardConfigID + "\" has no " +
                (index ? "delays" : "prize") + ": no reward timer",
            eng::LogKind::Warning);
        return 0;
    }
    const auto count = static_cast<int64_t>(delays.size());
    // The remainder keeps the sign of the index in C++, so count is added and the remainder taken
    // again: with 5 delays, index 7 picks entry 2 and index -1 picks entry 4.
    const int64_t d = delays[static_cast<size_t>(((*index % count) + count) % count)];
    switch (rewardSchedules_->GetDelayUnit(RewardConfigID)) {
        case IRewardSchedules::DelayUnit::Hours:
            return static_cast<float>(d * 3600);
        case IRewardSchedules::DelayUnit::Days:
            // The product is made in 64 bits: 30000 days are 2592000000 seconds, more than an
            // int32 holds.
            return static_cast<float>(d * 86400);
        case IRewardSchedules::DelayUnit::Minutes:
            return static_cast<float>(d * 60);
        default:
            return 1;
    }
}

// Gives nothing without server time, schedules or a readable date, and a negative span when the
// date lies ahead of server time.
std::optional<LocalDateTime::duration> TickerService::SinceLastReward() const {
    if (!serverTime || !rewardSchedules_) return std::nullopt;
    const std::string lastText = rewardSchedules_->GetLastRewardedDate(RewardConfigID);
    const auto last = serverTime->ParseTime(lastText);
    Log(std::string(kRewardTag) + "Last rewarded date </color> ",
        last ? DateText(*last) : lastText);
    if (!last) return std::nullopt;
    return serverTime->GetLocalTime() - *last;
}

// Returns the seconds still to wait, with 0 for an expired wait. A missing or negative span counts
// as expired.
float TickerService::RewardTimerCooldown() const {
    const auto span = SinceLastReward();
    const float delay = span ? GetRewardDelayInSeconds() : 0;
    Log(std::string(kRewardTag) + "Reward cooldown </color> ", std::to_string(delay));
    if (span) {
        Log(std::string(kRewardTag) + "Difference in time </color>",
            std::to_string(Seconds(*span)));
        // A claim this very second (no time passed yet) still waits the whole delay.
        if (span->count() >= 0 && Seconds(*span) < delay) {
            // With a delay of 3600 and a claim 600 seconds ago, 3000 are left.
            const float left = delay - Seconds(*span);
            Log(std::string(kRewardTag) + "New time </color>", std::to_string(left));
            return left;
        }
    }
    Log("<color=yelow> RewardTimer: </color>", "Timer expired");
    return 0;
}

// Applies the rule of RewardTimerCooldown as a yes or no, without tracing its steps to the log.
bool TickerService::RewardTimerExpired() const {
    if (!serverTime || !rewardSchedules_) return true;
    const auto last = serverTime->ParseTime(rewardSchedules_->GetLastRewardedDate(RewardConfigID));
    if (!last) return true;
    const auto span = serverTime->GetLocalTime() - *last;
    return !(span.count() >= 0 && GetRewardDelayInSeconds() > Seconds(span));
}

void TickerService::StartRewardTimer() {
    if (!ZarnSettingsData::Instance().IsRewardSystemEnabled()) return;
    Log("<color=yellow>RewardTimer</color>", "Init");
    // An expired reward starts no timer, so its counter reads as the blank text for timers that
    // are not running.
    if (RewardTimerCooldown() > 0) StartTimer(RewardTimerCooldown(), RewardTimerID, false);
}

float TickerService::EventTimerCooldown(const std::string& eventID) const {
    const std::string endText = eventSchedules_ ? eventSchedules_->GetEventEndDate(eventID) : "";
    const auto end = serverTime ? serverTime->ParseTime(endText) : std::nullopt;
    Log(std::string(kEventTag) + " End Event Date", end ? DateText(*end) : endText);
    // end can be set only when serverTime is, so the block may use serverTime without a check of
    // its own.
    if (end) {
        // An end at 12:00:00 read at 11:58:30 leaves 90.
        const float left = Seconds(*end - serverTime->GetLocalTime());
        Log(std::string(kEventTag) + " Difference in time", std::to_string(left));
        if (left > 0) {
            Log(std::string(kEventTag) + " New time", std::to_string(left));
            return left;
        }
    }
    Log(kEventTag, "Event " + eventID + " expired!");
    return 0;
}

void TickerService::StartEventTimer(const std::string& eventID) {
    Log("<color=blue>EventTimer </color>", "Start");
    const float cooldown = EventTimerCooldown(eventID);
    // The event's id is also the timer's id, so it must differ from the ids of other running
    // timers.
    if (cooldown > 0) StartTimer(cooldown, eventID, false);
}

// Reads the number at the start of the text and ignores what follows: "12.5s" gives 12.5. Text
// that does not begin with a number, a leading space included, gives 0.
float TickerService::GetFloat(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? value : 0.0f;
}

}  // namespace kernel
