#pragma once
// Touch questions the game's input asks. A behaviour with no state, so content can carry it.
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace eng {
class Camera;
}

namespace foundation {

class TouchUtils : public eng::Behaviour {
public:
    // Whether the mouse pointer, or any current touch, is over a UI object. Never fails: a
    // failure (no UI event system, say) is logged as an error and answers false.
    [[nodiscard]] static bool IsTouchingCanvas();
    // The world point under the pointer, at the depth of the camera's distance from z = 0 (the
    // absolute world z of the camera): the first touch on a phone, the mouse elsewhere. A phone
    // with no current touch has no point. A missing camera fails the call (std::invalid_argument).
    [[nodiscard]] static std::optional<eng::Vector3> TouchPointToWorldPoint(
        const eng::Camera* camera);
};

}  // namespace foundation
