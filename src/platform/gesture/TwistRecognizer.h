#pragma once
// A twist of two fingers: begins once the line between them has turned by more than MinRotation
// degrees; RotationDelta is its turn in degrees, counter-clockwise positive. Message "OnTwist".
#include "platform/gesture/ContinuousRecognizer.h"

namespace gest {

class TwistRecognizer : public ContinuousRecognizer<TwistGesture> {
public:
    float MinRotation = 5.0f;

    TwistRecognizer() : ContinuousRecognizer("OnTwist") { RequiredFingerCount = 2; }

    template <class V>
    void Fields(V& v) {
        GestureRecognizer::Fields(v);
        v("MinRotation", MinRotation);
    }

protected:
    void Begin() override;
    bool PastThreshold() const override;
    bool Measure(TwistGesture& record) override;

private:
    float Angle(bool start) const;

    float previousAngle_ = 0;
};

}  // namespace gest
