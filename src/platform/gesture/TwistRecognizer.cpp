/*
 * Measures a twist as the angle of the line from the first followed finger to the second, taking
 * differences the short way round so that crossing 180 degrees causes no jump.
 */
#include "platform/gesture/TwistRecognizer.h"

#include <cmath>
#include <numbers>

namespace gest {

namespace {

// The turn from one angle to another, the short way round (-180 .. 180).
float Turn(float from, float to) {
    // From 170 to -170 the difference is -340, which becomes a turn of 20.
    float turn = std::remainder(to - from, 360.0f);
    // A half turn reads as 180, whichever sign it came with.
    if (turn <= -180) turn += 360;
    return turn;
}

}  // namespace

void TwistRecognizer::Begin() {
    ContinuousRecognizer::Begin();
    // The first RotationDelta therefore covers the turn since touch down.
    previousAngle_ = Angle(true);
}

bool TwistRecognizer::PastThreshold() const {
    return std::abs(Turn(Angle(true), Angle(false))) > MinRotation;
}

bool TwistRecognizer::Measure(TwistGesture& record) {
    const float angle = Angle(false);
    record.RotationDelta = Turn(previousAngle_, angle);
    previousAngle_ = angle;
    return record.RotationDelta != 0;
}

float TwistRecognizer::Angle(bool start) const {
    const auto& fingers = Fingers();
    if (fingers.size() < 2) return 0;
    const eng::Vector2 line =
        start ? fingers[1].start - fingers[0].start : fingers[1].position - fingers[0].position;
    return std::atan2(line.y, line.x) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace gest
