#pragma once
// The receiver of the key-frame event "AnimationPlay" that the dance puts on a role's move clips:
// added to the object that holds the role's animator, it runs its action at each key frame.
#include <functional>

#include "engine/Behaviour.h"

namespace game {

class DrawAnimationEvent : public eng::Behaviour {
public:
    std::function<void()> OnPlayEvent;

    // The clip event; nothing while no action is set.
    void AnimationPlay() {
        if (OnPlayEvent) OnPlayEvent();
    }
};

}  // namespace game
