/*
 * Reports a tap when all fingers have lifted, unless a check made in every tracked frame ended it
 * first.
 */
#include "platform/gesture/TapRecognizer.h"

#include <algorithm>

namespace gest {

void TapRecognizer::Track(const FrameFingers& frame) {
    const float tolerance = MoveTolerance * PixelsPerCm();
    // Tested per finger, since two fingers moving apart can leave their centre still.
    const bool moved = std::any_of(Fingers().begin(), Fingers().end(), [&](const Finger& f) {
        return (f.position - f.start).Magnitude() > tolerance;
    });
    if (frame.canceled || frame.extra || moved || Elapsed() > MaxDuration) {
        Finish();
        return;
    }
    if (!frame.allLifted) return;
    const TapGesture tap{Centre()};
    Finish();
    Report(OnGesture, tap);
}

}  // namespace gest
