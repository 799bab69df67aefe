/*
 * Sets or tweens the scale to the end of scaleRange that the base class asks for, which is To when
 * the flag is true.
 */
#include "kit/ui/QuibTweenScale.h"

#include "engine/SceneObject.h"

namespace kit {

void QuibTweenScale::TweenInit(bool reversed) {
    GetTransform().SetLocalScale(reversed ? scaleRange.To() : scaleRange.From());
}

tween::Tween QuibTweenScale::TweenRun(bool towardTo, float time) {
    return tween::Tweener::Current().Scale(*Owner(), towardTo ? scaleRange.To() : scaleRange.From(),
                                           time);
}

}  // namespace kit
