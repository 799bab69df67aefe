#pragma once
// A swipe: the fingers lift within MaxDuration seconds of touching down, their centre having
// moved at least MinDistance centimetres. Message "OnSwipe".
#include "platform/gesture/GestureRecognizer.h"
#include "platform/gesture/GestureRecords.h"

namespace gest {

class SwipeRecognizer : public GestureRecognizer {
public:
    float MaxDuration = 0.5f;
    float MinDistance = 1.0f;
    ioc::Signal<const SwipeGesture&> OnGesture;

    SwipeRecognizer() : GestureRecognizer("OnSwipe") {}

    template <class V>
    void Fields(V& v) {
        GestureRecognizer::Fields(v);
        v("MaxDuration", MaxDuration);
        v("MinDistance", MinDistance);
    }

protected:
    void Begin() override {}
    void Track(const FrameFingers& frame) override;
};

}  // namespace gest
