#pragma once
// A drag of RequiredFingerCount fingers (1 or 2): begins once their centre has moved more than
// MoveTolerance centimetres. Message "OnDrag".
#include "platform/gesture/ContinuousRecognizer.h"

namespace gest {

class DragRecognizer : public ContinuousRecognizer<DragGesture> {
public:
    float MoveTolerance = 0.5f;

    DragRecognizer() : ContinuousRecognizer("OnDrag") {}

    template <class V>
    void Fields(V& v) {
        GestureRecognizer::Fields(v);
        v("MoveTolerance", MoveTolerance);
    }

protected:
    bool PastThreshold() const override;
};

}  // namespace gest
