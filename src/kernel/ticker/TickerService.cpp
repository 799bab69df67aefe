#include "kernel/ticker/TickerService.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Time.h"

namespace kernel {

namespace {
const std::string kAny = "any";

std::chrono::system_clock::time_point WholeSeconds(std::chrono::system_clock::time_point t) {
    return std::chrono::floor<std::chrono::seconds>(t);
}
}  // namespace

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

std::string TickerService::CounterText(float timeLeft, float* minutesOut, float* secondsOut) {
    float minutes = std::floor(timeLeft / 60.0f);
    float seconds = std::ceil(std::fmod(timeLeft, 60.0f));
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
    if (_runningTickers.contains(id)) {
        Error("a timer with the id \"" + id + "\" is running already");
        return;
    }
    auto ticker = std::make_shared<TickerObject>();
    _runningTickers.emplace(id, ticker);
    ticker->routine = routineRunner->StartRoutine(TimerRoutine(ticker, from, id, looping));
}

ITickerClock::TimePoint TickerService::Read(TickerObject& ticker) {
    if (!ticker.lastSystemTime) ticker.onGameClock = clock && clock->HasInternetConnection();
    return ticker.onGameClock ? clock->GetLocalTime() : eng::WallClock::Now();
}

eng::Routine TickerService::TimerRoutine(std::shared_ptr<TickerObject> ticker, float from,
                                         std::string id, bool looping) {
    ticker->timeLeft = from;
    while (true) {
        if (ticker->stop) {
            ticker->routine = {};
            // A newer timer under the same id is not this one's to remove.
            const auto it = _runningTickers.find(id);
            if (it != _runningTickers.end() && it->second == ticker) _runningTickers.erase(it);
            co_return;
        }
        const auto now = Read(*ticker);
        if (ticker->lastSystemTime) {
            ticker->timeLeft -= std::chrono::duration<float>(now - *ticker->lastSystemTime).count();
        }
        ticker->lastSystemTime = WholeSeconds(now);
        if (ticker->timeLeft <= 0) {
            if (looping) {
                ticker->timeLeft = from;
            } else {
                ticker->stop = true;
                ticker->timeLeft = 0;  // a one-shot timer that overshot still reads 0:00
            }
            onTimerLoopCompleteSignal->Dispatch(id);
        }
        ticker->timerCounter = CounterText(ticker->timeLeft, &ticker->minutes, &ticker->seconds);
        co_yield eng::Seconds{1};
    }
}

void TickerService::StopTimer(const std::string& id) {
    const auto it = _runningTickers.find(id);
    if (it == _runningTickers.end()) return;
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
    if (id == RewardTimerID) return " ";
    if (id == EnergyTimerID) return "Full";
    return "00:00";
}

std::string TickerService::TimerCounterInSeconds(const std::string& id) const {
    if (const auto it = _runningTickers.find(id); it != _runningTickers.end()) {
        return std::to_string(static_cast<long long>(std::trunc(it->second->timeLeft)));
    }
    if (id == RewardTimerID) return " ";
    if (id == EnergyTimerID) return "Full";
    return "0";
}

std::string TickerService::TimeInDays(const std::string& id) const {
    const std::string counter = TimerCounter(id);
    const std::string minutesText = counter.substr(0, counter.find(':'));
    float minutes = 0;
    const auto [end, error] =
        std::from_chars(minutesText.data(), minutesText.data() + minutesText.size(), minutes);
    // The non-running defaults (" ", "Full") are no count of minutes: they stay as they are.
    if (error != std::errc{} || end == minutesText.data()) return counter;
    const float hours = minutes / 60.0f;
    if (hours < 24) return counter;
    return std::to_string(static_cast<int>(std::floor(hours)) / 24) + "D left";
}

bool TickerService::IsTimerRunning(const std::string& id) const {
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
    _runningStopwatches.erase(it);
}

bool TickerService::IsStopwatchRunning(const std::string& id) const {
    if (id == kAny) return !_runningStopwatches.empty();
    return _runningStopwatches.contains(id);
}

float TickerService::GetFloat(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? value : 0.0f;
}

}  // namespace kernel
