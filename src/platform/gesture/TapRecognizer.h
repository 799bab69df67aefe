#pragma once
// A tap: the fingers lift within MaxDuration seconds of touching down, none having moved more
// than MoveTolerance centimetres. Message "OnTap".
#include "platform/gesture/GestureRecognizer.h"
#include "platform/gesture/GestureRecords.h"

namespace gest {

class TapRecognizer : public GestureRecognizer {
public:
    float MaxDuration = 0.3f;
    float MoveTolerance = 0.5f;
    ioc::Signal<const TapGesture&> OnGesture;

    TapRecognizer() : GestureRecognizer("OnTap") {}

    template <class V>
    void Fields(V& v) {
        GestureRecognizer::Fields(v);
        v("MaxDuration", MaxDuration);
        v("MoveTolerance", MoveTolerance);
    }

protected:
    void Begin() override {}
    void Track(const FrameFingers& frame) override;
};

}  // namespace gest
