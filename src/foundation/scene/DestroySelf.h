#pragma once
// Destroys its own object when asked: an animation event or a control in content calls
// KillPopup by name at the end of a popup's closing animation.
#include "engine/Behaviour.h"

namespace foundation {

class DestroySelf : public eng::Behaviour {
public:
    void KillPopup();
};

}  // namespace foundation
