#pragma once
// Base of the recognisers of continuous gestures (drag, pinch, twist). Once the fingers have gone
// past the kind's threshold the gesture is reported Started, then InProgress in every frame in
// which something moved, then Ended when a followed finger lifts or is cancelled, or (exclusive)
// another finger touches down. Every report carries the movement since the one before it, so the
// deltas of one gesture add up to its whole motion from where the fingers went down.
#include "platform/gesture/GestureRecognizer.h"
#include "platform/gesture/GestureRecords.h"

namespace gest {

template <class R>
class ContinuousRecognizer : public GestureRecognizer {
public:
    ioc::Signal<const R&> OnGesture;

protected:
    using GestureRecognizer::GestureRecognizer;

    // Whether the fingers have moved far enough from their start for the gesture to begin.
    virtual bool PastThreshold() const = 0;
    // Fills the kind's own deltas since the previous report; true when any is not zero.
    virtual bool Measure(R& /*record*/) { return false; }

    void Begin() override {
        started_ = false;
        previousCentre_ = StartCentre();
    }

    void Track(const FrameFingers& frame) override {
        const bool over = frame.anyLifted || frame.canceled || frame.extra;
        if (!started_) {
            if (over) {
                Finish();
            } else if (PastThreshold()) {
                started_ = true;
                Emit(GestureRecognitionState::Started);
            }
            return;
        }
        if (over) {
            // The record is taken before Finish forgets the fingers.
            R record = Make(GestureRecognitionState::Ended);
            Finish();
            Report(OnGesture, record);
            return;
        }
        Emit(GestureRecognitionState::InProgress);
    }

    void Reset() override {
        GestureRecognizer::Reset();
        started_ = false;
    }

private:
    R Make(GestureRecognitionState state) {
        R record;
        record.State = state;
        record.StartPosition = StartCentre();
        record.Position = Centre();
        record.DeltaMove = record.Position - previousCentre_;
        changed_ = Measure(record) || record.DeltaMove != eng::Vector2{};
        previousCentre_ = record.Position;
        return record;
    }

    void Emit(GestureRecognitionState state) {
        const R record = Make(state);
        if (state == GestureRecognitionState::InProgress && !changed_) return;
        Report(OnGesture, record);
    }

    eng::Vector2 previousCentre_;
    bool started_ = false;
    bool changed_ = false;
};

}  // namespace gest
