#pragma once
// The engine's clocks, read by everything and advanced only by the frame loop.
// Game time is scaled by the time scale and constant within a frame; unscaled time ignores the
// scale; real time since start-up follows the steady clock in real-time mode and the fixed step in
// virtual mode, so virtual runs are deterministic.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Time {
public:
    static float GameTime() { return static_cast<float>(state_.gameTime); }
    static float FrameTime() { return state_.frameTime; }
    static float UnscaledTime() { return static_cast<float>(state_.unscaledTime); }
    // The same in full precision, for spans measured against it.
    static double UnscaledSeconds() { return state_.unscaledTime; }
    static float UnscaledFrameTime() { return state_.unscaledFrameTime; }
    static float RealTimeSinceStartup();
    static int FrameCount() { return state_.frameCount; }
    static float TimeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale);
    static int TargetFrameRate() { return state_.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { state_.targetFrameRate = fps; }
    static bool IsVirtual() { return state_.virtualMode; }

private:
    friend class Engine;
    friend class WallClock;
    struct State {
        double gameTime = 0;
        double unscaledTime = 0;
        double virtualRealTime = 0;
        float frameTime = 0;
        float unscaledFrameTime = 0;
        float timeScale = 1;
        int frameCount = 0;
        int targetFrameRate = 30;
        bool virtualMode = true;
        std::chrono::steady_clock::time_point startup = std::chrono::steady_clock::now();
    };
    static void Reset(bool virtualMode);
    // One frame step of `realDelta` seconds of real time.
    static void Advance(float realDelta);
    // Virtual mode only: time passes outside the frame (a slow frame, a blocking call).
    static void AddVirtualRealTime(double seconds) { state_.virtualRealTime += seconds; }
    static State state_;
};

// Wall-clock time. In virtual mode it is a fixed epoch plus real time since start-up, so runs that
// stamp dates are repeatable.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint Now();
    // How far the local zone is ahead of UTC at `time`. In virtual mode the clock keeps UTC (zero),
    // so a run does not depend on the machine's zone.
    static std::chrono::seconds LocalOffset(TimePoint time);
    // Seconds since the Unix epoch.
    static double UnixSeconds();
    // "yyyy-mm-ddThh:mm:ssZ" (whole seconds, UTC) and back; nothing for any other text.
    [[nodiscard]] static std::string FormatUtc(TimePoint time);
    [[nodiscard]] static std::optional<TimePoint> ParseUtc(std::string_view text);
    static void SetVirtualEpoch(TimePoint epoch) { epoch_ = epoch; }
    static TimePoint VirtualEpoch() { return epoch_; }

private:
    static TimePoint epoch_;
};

}  // namespace eng
