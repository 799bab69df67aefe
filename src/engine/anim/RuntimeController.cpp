/*
 * Collects clips through the virtual Machine and ClipOf, so overrides show up; skipped states mean
 * positions need not match state indices.
 */
#include "engine/anim/RuntimeController.h"

#include "engine/anim/AnimController.h"

namespace eng {

std::vector<std::shared_ptr<AnimClip>> RuntimeController::Clips() const {
    std::vector<std::shared_ptr<AnimClip>> clips;
    const std::size_t count = Machine().States().size();
    for (std::size_t i = 0; i < count; ++i) {
        if (auto clip = ClipOf(i)) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace eng
