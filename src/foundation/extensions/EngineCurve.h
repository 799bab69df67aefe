#pragma once
// An engine animation curve as an ICurve.
#include "engine/anim/AnimationCurve.h"
#include "foundation/extensions/ICurve.h"

namespace foundation {

class EngineCurve : public ICurve {
public:
    explicit EngineCurve(eng::AnimationCurve curve) : curve_(std::move(curve)) {}
    float Get(float ratio) const override { return curve_.Evaluate(ratio); }

private:
    eng::AnimationCurve curve_;
};

}  // namespace foundation
