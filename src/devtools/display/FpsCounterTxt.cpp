/*
 * Each tick adds the frame's rate to a sum and counts the frame. When the interval has run out,
 * the mean is written and the counting starts over.
 */
#include "devtools/display/FpsCounterTxt.h"

#include <cstdio>

#include "devtools/display/FrameRate.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace devtools {

void FpsCounterTxt::OnCreated() { _fpsTxt = Owner()->GetComponent<eng::Text>(); }

void FpsCounterTxt::OnStarted() { _timeleft = fpsUpdateInterval; }

void FpsCounterTxt::Tick() {
    const float frameSeconds = eng::Time::UnscaledFrameTime();
    _timeleft -= frameSeconds;
    _accum += FrameRate::Instant(eng::Time::TimeScale(), frameSeconds);
    ++_frames;
    if (_timeleft > 0) return;
    if (_fpsTxt) {
        char text[48];
        // Two frames at rates 50 and 30 give 80 / 2 = "40.00 FPS"; _frames is at least 1 here,
        // having just been raised.
        std::snprintf(text, sizeof text, "%.2f FPS",
                      static_cast<double>(_accum / static_cast<float>(_frames)));
        _fpsTxt->text = text;
    }
    _timeleft = fpsUpdateInterval;
    _accum = 0;
    _frames = 0;
}

}  // namespace devtools
