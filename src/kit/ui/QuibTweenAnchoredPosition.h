#pragma once
// Tweens the 3D anchored position of its object's UI rectangle; does nothing without one.
#include "kit/base/QuibRange.h"
#include "kit/ui/QuibTweenBase.h"

namespace kit {

class QuibTweenAnchoredPosition : public QuibTweenBase {
public:
    QuibVector3Range positionRange{eng::Vector3::Zero(), eng::Vector3::One()};

    template <class V>
    void Fields(V& v) {
        QuibTweenBase::Fields(v);
        v("positionRange", positionRange);
    }

protected:
    void TweenInit(bool reversed) override;
    tween::Tween TweenRun(bool towardTo, float time) override;
};

}  // namespace kit
