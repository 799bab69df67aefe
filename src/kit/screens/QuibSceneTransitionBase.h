#pragma once
// The switch's screen cover: a routine that covers the screen and one that uncovers it. The
// game's transition derives from it.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace kit {

class QuibSceneTransitionBase : public eng::Behaviour {
public:
    virtual eng::Routine TransitionInAsync() = 0;
    virtual eng::Routine TransitionOutAsync() = 0;
    // The routine on this component, then endAction.
    void TransitionIn(std::function<void()> endAction);
    void TransitionOut(std::function<void()> endAction);
};

}  // namespace kit
