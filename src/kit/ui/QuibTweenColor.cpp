/*
 * Gives the base class its start and run steps from colorRange, and leaves the choice of what to
 * colour to a QuibTweenColorTarget built for each call.
 */
#include "kit/ui/QuibTweenColor.h"

#include "kit/ui/QuibTweenColorTarget.h"

namespace kit {

void QuibTweenColor::TweenInit(bool reversed) {
    QuibTweenColorTarget(*Owner()).SetColor(reversed ? colorRange.To() : colorRange.From());
}

tween::Tween QuibTweenColor::TweenRun(bool towardTo, float time) {
    return QuibTweenColorTarget(*Owner()).TweenColor(towardTo ? colorRange.To() : colorRange.From(),
                                                     time);
}

}  // namespace kit
