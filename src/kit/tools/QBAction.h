#pragma once
// Small tween starters for kit code. Earlier tweens on the object keep running.
#include "engine/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace eng {
class SceneObject;
}

namespace kit {

class QBAction {
public:
    // The object's local position to `target` over `duration` seconds of game time.
    static tween::Tween MoveLocal(eng::SceneObject& object, eng::Vector3 target, float duration,
                                  tween::Ease ease);
    // The same for the local y alone.
    static tween::Tween MoveLocalY(eng::SceneObject& object, float targetY, float duration,
                                   tween::Ease ease);
};

}  // namespace kit
