#pragma once
// Tweens the whole colour of its object's UI image, UI text or renderer.
#include "kit/base/QuibRange.h"
#include "kit/ui/QuibTweenBase.h"

namespace kit {

class QuibTweenColor : public QuibTweenBase {
public:
    QuibColorRange colorRange{eng::Color::Clear(), eng::Color::White()};

    template <class V>
    void Fields(V& v) {
        QuibTweenBase::Fields(v);
        v("colorRange", colorRange);
    }

protected:
    void TweenInit(bool reversed) override;
    tween::Tween TweenRun(bool towardTo, float time) override;
};

}  // namespace kit
