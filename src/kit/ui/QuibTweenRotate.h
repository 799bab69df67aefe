#pragma once
// Tweens its object's rotation through Euler angles in degrees: always set in local angles,
// tweened in local or world angles.
#include "kit/base/QuibRange.h"
#include "kit/ui/QuibTweenBase.h"

namespace kit {

class QuibTweenRotate : public QuibTweenBase {
public:
    QuibVector3Range angleRange{eng::Vector3::Zero(), eng::Vector3::One()};
    bool isLocal = true;

    template <class V>
    void Fields(V& v) {
        QuibTweenBase::Fields(v);
        v("angleRange", angleRange);
        v("isLocal", isLocal);
    }

protected:
    void TweenInit(bool reversed) override;
    tween::Tween TweenRun(bool towardTo, float time) override;
};

}  // namespace kit
