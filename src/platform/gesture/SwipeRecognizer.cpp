/*
 * Judges a swipe only in the frame the last finger lifts; cancellation, an extra finger or
 * overtime ends it earlier without a report.
 */
#include "platform/gesture/SwipeRecognizer.h"

namespace gest {

void SwipeRecognizer::Track(const FrameFingers& frame) {
    if (frame.canceled || frame.extra || Elapsed() > MaxDuration) {
        Finish();
        return;
    }
    if (!frame.allLifted) return;
    // Taken before Finish clears the fingers.
    const SwipeGesture swipe{StartCentre(), Centre() - StartCentre()};
    Finish();
    if (swipe.Move.Magnitude() >= MinDistance * PixelsPerCm()) Report(OnGesture, swipe);
}

}  // namespace gest
