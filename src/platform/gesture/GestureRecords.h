#pragma once
// What the gesture recognisers report. A tap, a swipe and a finger event happen at one moment and
// carry a position; a continuous gesture (drag, pinch, twist) is reported in each of its phases and
// carries its recognition state, from which its phase follows. Positions are screen pixels.
#include "engine/Math.h"

namespace gest {

enum class GestureRecognitionState {
    Ready = 0,
    Started = 1,
    InProgress = 2,
    Failed = 3,
    Ended = 4
};

// None for the states that report nothing (Ready, Failed).
enum class ContinuousGesturePhase { None = 0, Started = 1, Updated = 2, Ended = 3 };

struct TapGesture {
    eng::Vector2 Position;  // where the fingers lifted
};

struct SwipeGesture {
    eng::Vector2 Position;  // where the swipe began
    eng::Vector2 Move;      // from there to where the finger lifted
};

struct FingerDownEvent {
    int Finger = 0;
    eng::Vector2 Position;
};

struct FingerUpEvent {
    int Finger = 0;
    eng::Vector2 Position;
};

// Base of the continuous records. A default record set to Ended reads as an ended gesture, which
// is how a gesture taken away from its handlers is told to them.
struct ContinuousGesture {
    GestureRecognitionState State = GestureRecognitionState::Ready;
    eng::Vector2 StartPosition;  // the fingers' centre when they went down
    eng::Vector2 Position;       // the fingers' centre now
    eng::Vector2 DeltaMove;      // movement of the centre since the previous report

    ContinuousGesturePhase Phase() const {
        switch (State) {
            case GestureRecognitionState::Started:
                return ContinuousGesturePhase::Started;
            case GestureRecognitionState::InProgress:
                return ContinuousGesturePhase::Updated;
            case GestureRecognitionState::Ended:
                return ContinuousGesturePhase::Ended;
            default:
                return ContinuousGesturePhase::None;
        }
    }
};

struct DragGesture : ContinuousGesture {};

struct PinchGesture : ContinuousGesture {
    float Delta = 0;  // change of the gap between the two fingers since the previous report
                      // (pixels; positive while spreading)
};

struct TwistGesture : ContinuousGesture {
    float RotationDelta = 0;  // turn of the line between the fingers since the previous report
                              // (degrees, counter-clockwise positive)
};

}  // namespace gest
