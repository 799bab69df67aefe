/*
 * Places and moves the object between the ends of positionRange. isLocal picks the space for both
 * steps, so the jump to the start and the tween work in the same coordinates.
 */
#include "kit/ui/QuibTweenPosition.h"

#include "engine/SceneObject.h"

namespace kit {

void QuibTweenPosition::TweenInit(bool reversed) {
    const eng::Vector3 end = reversed ? positionRange.To() : positionRange.From();
    if (isLocal) {
        GetTransform().SetLocalPosition(end);
    } else {
        GetTransform().SetPosition(end);
    }
}

tween::Tween QuibTweenPosition::TweenRun(bool towardTo, float time) {
    const eng::Vector3 end = towardTo ? positionRange.To() : positionRange.From();
    auto& tweener = tween::Tweener::Current();
    return isLocal ? tweener.MoveLocal(*Owner(), end, time) : tweener.Move(*Owner(), end, time);
}

}  // namespace kit
