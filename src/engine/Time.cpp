#include "engine/Time.h"

#include <algorithm>

namespace eng {

Time::State Time::state_;

// 2026-01-01T00:00:00Z
WallClock::TimePoint WallClock::epoch_ = WallClock::TimePoint(std::chrono::seconds(1767225600));

float Time::RealTimeSinceStartup() {
    if (state_.virtualMode) return static_cast<float>(state_.virtualRealTime);
    const auto elapsed = std::chrono::steady_clock::now() - state_.startup;
    return std::chrono::duration<float>(elapsed).count();
}

void Time::SetTimeScale(float scale) { state_.timeScale = std::max(0.0f, scale); }

void Time::Reset(bool virtualMode) {
    state_ = State{};
    state_.virtualMode = virtualMode;
    state_.startup = std::chrono::steady_clock::now();
}

void Time::Advance(float realDelta) {
    state_.frameCount += 1;
    state_.unscaledFrameTime = realDelta;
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

double WallClock::UnixSeconds() {
    return std::chrono::duration<double>(Now().time_since_epoch()).count();
}

}  // namespace eng
