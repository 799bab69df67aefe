#pragma once
// What an animator runs: a state machine (AnimController.h) and the clip each of its states
// plays, which an override controller (OverrideController.h) may replace.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Asset.h"

namespace eng {

class AnimClip;
class AnimController;

class RuntimeController : public Asset {
public:
    // The state machine.
    virtual const AnimController& Machine() const = 0;
    // The clip that state `index` of the machine plays here; null for a state without one.
    virtual std::shared_ptr<AnimClip> ClipOf(std::size_t index) const = 0;
    // A private copy (its own overrides) that shares the clips.
    virtual std::shared_ptr<RuntimeController> Instantiate() const = 0;

    // The clip of every state that has one, in state order; a clip that two states play is
    // there twice.
    std::vector<std::shared_ptr<AnimClip>> Clips() const;
};

}  // namespace eng
