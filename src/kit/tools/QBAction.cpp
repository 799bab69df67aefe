#include "kit/tools/QBAction.h"

#include "platform/tween/Tweener.h"

namespace kit {

tween::Tween QBAction::MoveLocal(eng::SceneObject& object, eng::Vector3 target, float duration,
                                 tween::Ease ease) {
    return tween::Tweener::Current().MoveLocal(object, target, duration).SetEase(ease);
}

tween::Tween QBAction::MoveLocalY(eng::SceneObject& object, float targetY, float duration,
                                  tween::Ease ease) {
    return tween::Tweener::Current()
        .MoveLocal(object, tween::Axis::Y, targetY, duration)
        .SetEase(ease);
}

}  // namespace kit
