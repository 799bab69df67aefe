/*
 * Measures a pinch as the distance between the first two followed fingers, compared with the start
 * for the threshold and with the last measurement for Delta.
 */
#include "platform/gesture/PinchRecognizer.h"

#include <cmath>

namespace gest {

void PinchRecognizer::Begin() {
    ContinuousRecognizer::Begin();
    // Starting from the touch-down gap makes the first Delta include the movement spent reaching
    // the threshold.
    previousGap_ = Gap(true);
}

bool PinchRecognizer::PastThreshold() const {
    return std::abs(Gap(false) - Gap(true)) > MinDistance * PixelsPerCm();
}

bool PinchRecognizer::Measure(PinchGesture& record) {
    const float gap = Gap(false);
    record.Delta = gap - previousGap_;
    previousGap_ = gap;
    return record.Delta != 0;
}

float PinchRecognizer::Gap(bool start) const {
    const auto& fingers = Fingers();
    if (fingers.size() < 2) return 0;
    const auto& a = fingers[0];
    const auto& b = fingers[1];
    return start ? (b.start - a.start).Magnitude() : (b.position - a.position).Magnitude();
}

}  // namespace gest
