#pragma once
// The receiver of the dance clips' key-frame event "AnimationPlay", put on the object that holds
// the dancer's animator.
#include <functional>

#include "engine/Behaviour.h"

namespace game {

class DrawAnimationEvent : public eng::Behaviour {
public:
    std::function<void()> OnPlayEvent;

    // Does nothing while no action is set.
    void AnimationPlay();
};

}  // namespace game
