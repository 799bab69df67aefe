#pragma once
// Base of the recognisers that follow a set number of fingers from the frame one of them touches
// down. Exclusive: only while exactly RequiredFingerCount fingers touch the screen; otherwise at
// least that many, following the first ones. Once a gesture has ended or failed nothing new begins
// until every finger has lifted, so a finger left over from a gesture starts nothing.
#include <vector>

#include "engine/Math.h"
#include "platform/gesture/GestureComponent.h"

namespace gest {

class GestureRecognizer : public GestureComponent {
public:
    int RequiredFingerCount = 1;
    bool Exclusive = false;

    template <class V>
    void Fields(V& v) {
        GestureComponent::Fields(v);
        v("RequiredFingerCount", RequiredFingerCount);
        v("Exclusive", Exclusive);
    }

protected:
    using GestureComponent::GestureComponent;

    struct Finger {
        int id = 0;
        eng::Vector2 start;
        eng::Vector2 position;
        bool lifted = false;
    };
    // What happened to the followed fingers in this frame.
    struct FrameFingers {
        bool anyLifted = false;
        bool allLifted = false;
        bool canceled = false;  // a finger was cancelled by the system
        bool extra = false;     // exclusive, and another finger touches the screen
    };

    // The fingers have just been chosen; their start positions are set.
    virtual void Begin() = 0;
    // Every later frame until Finish; the base finishes after a frame in which all lifted.
    virtual void Track(const FrameFingers& frame) = 0;
    // Ends the current gesture (succeeded or failed).
    void Finish();

    bool Following() const { return !fingers_.empty(); }
    const std::vector<Finger>& Fingers() const { return fingers_; }
    eng::Vector2 StartCentre() const;
    eng::Vector2 Centre() const;
    // Unscaled seconds since the fingers were chosen.
    double Elapsed() const;

    void Reset() override;

private:
    void ProcessFingers() final;
    bool TryBegin(int held);
    eng::Vector2 Mean(bool start) const;

    std::vector<Finger> fingers_;
    double startTime_ = 0;
    bool waitingForRelease_ = false;
};

}  // namespace gest
