#pragma once
// Places a UI element by its transform so that the canvas's layout keeps it there: the element's
// anchored position is set to what gives that local position within its parent's rect, so a
// later layout of the rect (after a move to another parent, say) does not put it back.
// Objects without a rect are only moved.
#include "engine/Math.h"

namespace eng {
class SceneObject;
}

namespace kit {

class QuibUIPlacement {
public:
    static void SetLocalPosition(eng::SceneObject& object, eng::Vector3 local);
    static void SetPosition(eng::SceneObject& object, eng::Vector3 world);
};

}  // namespace kit
