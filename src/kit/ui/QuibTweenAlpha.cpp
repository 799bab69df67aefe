/*
 * Feeds the base class's two hooks from alphaRange, both through End, so that the start value and
 * the tween's goal get the same clamping.
 */
#include "kit/ui/QuibTweenAlpha.h"

#include <algorithm>

#include "kit/ui/QuibTweenColorTarget.h"

namespace kit {

float QuibTweenAlpha::End(bool to) const {
    return std::clamp(to ? alphaRange.To() : alphaRange.From(), 0.0f, 1.0f);
}

void QuibTweenAlpha::TweenInit(bool reversed) {
    QuibTweenColorTarget(*Owner()).SetAlpha(End(reversed));
}

tween::Tween QuibTweenAlpha::TweenRun(bool towardTo, float time) {
    return QuibTweenColorTarget(*Owner()).TweenAlpha(End(towardTo), time);
}

}  // namespace kit
