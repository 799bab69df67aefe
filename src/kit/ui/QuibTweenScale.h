/*
 * Adds a scale range to the base tween component and fills in its two hooks.
 */
#pragma once
// Tweens its object's local scale.
#include "kit/base/QuibRange.h"
#include "kit/ui/QuibTweenBase.h"

namespace kit {

class QuibTweenScale : public QuibTweenBase {
public:
    // With the base's defaults (ping-pong, count -1) this swells to 1.1 and back without end.
    QuibVector3Range scaleRange{eng::Vector3::One(), eng::Vector3{1.1f, 1.1f, 1.1f}};

    template <class V>
    void Fields(V& v) {
        QuibTweenBase::Fields(v);
        v("scaleRange", scaleRange);
    }

protected:
    void TweenInit(bool reversed) override;
    tween::Tween TweenRun(bool towardTo, float time) override;
};

}  // namespace kit
