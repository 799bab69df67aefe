#pragma once
// The frame-rate measure the displays share: each frame adds its instantaneous rate scaled by the
// game's time scale (a paused game adds 0), and a sample is the mean since the last one.
namespace devtools {

struct FrameRate {
    // This frame's contribution: time scale over the real frame time; 0 for a frame of no time.
    [[nodiscard]] static float Instant(float timeScale, float frameSeconds) {
        return frameSeconds > 0 ? timeScale / frameSeconds : 0.0f;
    }
};

}  // namespace devtools
