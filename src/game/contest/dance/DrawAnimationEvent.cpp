/*
 * Forwards the clips' key-frame event to whatever action the owner has set.
 */
#include "game/contest/dance/DrawAnimationEvent.h"

namespace game {

void DrawAnimationEvent::AnimationPlay() {
    if (OnPlayEvent) OnPlayEvent();
}

}  // namespace game
