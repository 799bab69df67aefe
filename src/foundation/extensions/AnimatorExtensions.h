#pragma once
// Playing an animator's clip by name and waiting for it.
#include <string>

#include "engine/Routine.h"

namespace eng {
class Animator;
}

namespace foundation {

class AnimatorExtensions {
public:
    // Plays the state named after the clip on layer 0 from its start and waits the clip's length
    // in game time; ends at once, playing nothing, when the animator has no such clip of a
    // positive length. The layer is accepted and not consulted.
    static eng::Routine WaitForPlay(eng::Animator* animator, std::string clipName, int layer);
    // The length of the last clip of that name among the animator's clips; 0 when there is none.
    static float GetClipLength(const eng::Animator* animator, const std::string& clipName,
                               int layer);
};

}  // namespace foundation
