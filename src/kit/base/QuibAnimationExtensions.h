#pragma once
// Playing and posing clips of the legacy clip player and states of an animator.
#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace eng {
class Animator;
class ClipPlayer;
class ClipState;
}  // namespace eng

namespace kit {

class QuibAnimationExtensions {
public:
    // The named clip's state, or the default clip's when the name is empty; null when missing.
    [[nodiscard]] static eng::ClipState* GetAnimState(eng::ClipPlayer& anim,
                                                      const std::string& clipName);
    // Adds the clips of `originAnim` named in `animNames` under the same names; others skipped.
    static void AddClips(eng::ClipPlayer& anim, eng::ClipPlayer& originAnim,
                         const std::vector<std::string>& animNames);
    // Plays from the start (forward) or from the end with a negative speed (backward), keeping
    // the speed's magnitude; the state's length, 0 when there is no state.
    static float Play(eng::ClipPlayer& anim, const std::string& clipName, bool forward);
    // Like Play, but from the state's current point.
    static float PlayWithBreakpoint(eng::ClipPlayer& anim, const std::string& clipName,
                                    bool forward);
    // Plays, waits the length in game time, then runs the end action.
    static eng::Routine WaitForPlay(eng::ClipPlayer* anim, std::string clipName, bool forward,
                                    std::function<void()> endAction);
    // Poses the clip once at `time` (normalised or seconds) and stops the state again.
    static void Sample(eng::ClipPlayer& anim, float time, const std::string& clipName,
                       bool normalized);
    // Poses the animator in the named state on layer 0 at once.
    static void Sample(eng::Animator& animator, float time, const std::string& stateName,
                       bool normalized);
};

}  // namespace kit
