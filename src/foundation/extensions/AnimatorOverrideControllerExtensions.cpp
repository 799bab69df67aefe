#include "foundation/extensions/AnimatorOverrideControllerExtensions.h"

namespace foundation {

std::string AnimatorOverrideControllerExtensions::GetDump(
    const eng::OverrideController& controller) {
    std::string dump;
    for (const auto& [original, replacement] : controller.Pairs()) {
        dump += (original ? original->Name() : "null") + " => " +
                (replacement ? replacement->Name() : "null") + "\n";
    }
    return dump;
}

std::vector<eng::OverrideController::Pair> AnimatorOverrideControllerExtensions::GetActivePairs(
    const eng::OverrideController& controller) {
    std::vector<eng::OverrideController::Pair> active;
    for (const auto& pair : controller.Pairs()) {
        if (pair.second && pair.second != pair.first) active.push_back(pair);
    }
    return active;
}

}  // namespace foundation
