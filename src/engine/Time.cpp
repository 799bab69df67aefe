/*
 * Keeps one static State that Advance moves on frame by frame, and derives the wall clock from it.
 * In virtual mode real time and the date both come from virtualRealTime; in real-time mode they
 * come from the steady and the system clock. The text functions turn a wall-clock point into a UTC
 * stamp and back.
 */
#include "engine/Time.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace eng {

Time::State Time::state_;

// 2026-01-01T00:00:00Z
WallClock::TimePoint WallClock::epoch_ = WallClock::TimePoint(std::chrono::seconds(1767225600));

float Time::RealTimeSinceStartup() {
    if (state_.virtualMode) return static_cast<float>(state_.virtualRealTime);
    const auto elapsed = std::chrono::steady_clock::now() - state_.startup;
    return std::chrono::duration<float>(elapsed).count();
}

// A negative scale becomes 0, which holds game time still while unscaled time runs on.
void Time::SetTimeScale(float scale) { state_.timeScale = std::max(0.0f, scale); }

void Time::Reset(bool virtualMode) {
    state_ = State{};
    state_.virtualMode = virtualMode;
    state_.startup = std::chrono::steady_clock::now();
}

void Time::Advance(float realDelta) {
    state_.frameCount += 1;
    state_.unscaledFrameTime = realDelta;
    // The scale in force now counts for the whole step: 0.04 s at scale 0.5 adds 0.02 to game time
    // and 0.04 to unscaled time.
    state_.frameTime = realDelta * state_.timeScale;
    state_.unscaledTime += realDelta;
    state_.gameTime += static_cast<double>(state_.frameTime);
    if (state_.virtualMode) state_.virtualRealTime += realDelta;
}

WallClock::TimePoint WallClock::Now() {
    if (!Time::IsVirtual()) return std::chrono::system_clock::now();
    const auto real = std::chrono::duration<double>(Time::state_.virtualRealTime);
    return epoch_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(real);
}

std::chrono::seconds WallClock::LocalOffset(TimePoint time) {
    if (Time::IsVirtual()) return std::chrono::seconds{0};
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    return localtime_r(&seconds, &local) ? std::chrono::seconds{local.tm_gmtoff}
                                         : std::chrono::seconds{0};
}

double WallClock::UnixSeconds() {
    return std::chrono::duration<double>(Now().time_since_epoch()).count();
}

std::string WallClock::FormatUtc(TimePoint time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::optional<WallClock::TimePoint> WallClock::ParseUtc(std::string_view text) {
    const std::string owned(text);
    std::tm utc{};
    char zone = 0;
    int consumed = 0;
    // %n stores the characters read but is not counted, so a full match returns 7. Comparing
    // consumed with the length turns away trailing text: a stamp plus one space reads 20 of 21.
    if (std::sscanf(owned.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &utc.tm_year, &utc.tm_mon,
                    &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &zone, &consumed) != 7 ||
        zone != 'Z' || static_cast<size_t>(consumed) != text.size())
        return std::nullopt;
    if (utc.tm_mon < 1 || utc.tm_mon > 12 || utc.tm_mday < 1 || utc.tm_mday > 31 ||
        utc.tm_hour > 23 || utc.tm_min > 59 || utc.tm_sec > 60)
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so 2026-01 becomes 126 and 0.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return std::chrono::system_clock::from_time_t(timegm(&utc));
}

}  // namespace eng
