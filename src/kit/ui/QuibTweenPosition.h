/*
 * Adds a pair of end positions and a choice of space to the base tween component, and fills in its
 * two hooks.
 */
#pragma once
// Tweens its object's local (or world) position.
#include "kit/base/QuibRange.h"
#include "kit/ui/QuibTweenBase.h"

namespace kit {

class QuibTweenPosition : public QuibTweenBase {
public:
    QuibVector3Range positionRange{eng::Vector3::Zero(), eng::Vector3::One()};
    bool isLocal = true;

    template <class V>
    void Fields(V& v) {
        // The base's fields are visited first, then this class's own.
        QuibTweenBase::Fields(v);
        v("positionRange", positionRange);
        v("isLocal", isLocal);
    }

protected:
    void TweenInit(bool reversed) override;
    tween::Tween TweenRun(bool towardTo, float time) override;
};

}  // namespace kit
