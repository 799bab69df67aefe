#pragma once
// Tweens the alpha of its object's UI image, UI text or renderer colour (ends clamped to 0..1).
#include "kit/base/QuibRange.h"
#include "kit/ui/QuibTweenBase.h"

namespace kit {

class QuibTweenAlpha : public QuibTweenBase {
public:
    QuibFloatRange alphaRange{0, 1};

    template <class V>
    void Fields(V& v) {
        QuibTweenBase::Fields(v);
        v("alphaRange", alphaRange);
    }

protected:
    void TweenInit(bool reversed) override;
    tween::Tween TweenRun(bool towardTo, float time) override;

private:
    float End(bool to) const;
};

}  // namespace kit
