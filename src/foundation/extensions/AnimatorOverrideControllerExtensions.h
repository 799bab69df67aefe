#pragma once
// Reading an override controller's clip pairs.
#include <string>
#include <vector>

#include "engine/anim/OverrideController.h"

namespace foundation {

class AnimatorOverrideControllerExtensions {
public:
    // "<original> => <override>\n" per pair in the controller's order, "null" for a missing clip.
    static std::string GetDump(const eng::OverrideController& controller);
    // The pairs whose override is set and is not the original itself.
    static std::vector<eng::OverrideController::Pair> GetActivePairs(
        const eng::OverrideController& controller);
};

}  // namespace foundation
