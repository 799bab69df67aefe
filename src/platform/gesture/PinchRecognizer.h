#pragma once
// A pinch of two fingers: begins once the gap between them has changed by more than MinDistance
// centimetres; Delta is the gap's change in pixels, positive while the fingers spread. Message
// "OnPinch".
#include "platform/gesture/ContinuousRecognizer.h"

namespace gest {

class PinchRecognizer : public ContinuousRecognizer<PinchGesture> {
public:
    float MinDistance = 0.5f;

    PinchRecognizer() : ContinuousRecognizer("OnPinch") { RequiredFingerCount = 2; }

    template <class V>
    void Fields(V& v) {
        GestureRecognizer::Fields(v);
        v("MinDistance", MinDistance);
    }

protected:
    void Begin() override;
    bool PastThreshold() const override;
    bool Measure(PinchGesture& record) override;

private:
    float Gap(bool start) const;

    float previousGap_ = 0;
};

}  // namespace gest
