/*
 * Fills in the base class's two steps from angleRange: TweenInit sets one end at once, and
 * TweenRun picks the tweener call by isLocal.
 */
#include "kit/ui/QuibTweenRotate.h"

#include "engine/SceneObject.h"

namespace kit {

void QuibTweenRotate::TweenInit(bool reversed) {
    GetTransform().SetLocalEulerAngles(reversed ? angleRange.To() : angleRange.From());
}

tween::Tween QuibTweenRotate::TweenRun(bool towardTo, float time) {
    const eng::Vector3 end = towardTo ? angleRange.To() : angleRange.From();
    auto& tweener = tween::Tweener::Current();
    return isLocal ? tweener.RotateLocal(*Owner(), end, time) : tweener.Rotate(*Owner(), end, time);
}

}  // namespace kit
