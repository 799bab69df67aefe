/*
 * Holds plain pointers to the items that joined and advances them in joining order, once for each
 * run of the Animators phase.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Time.h"

namespace eng {

AnimationSystem::AnimationSystem(Engine& engine) {
    engine.AddPhaseHandler(FramePhase::Animators, [this] { Advance(); });
}

AnimationSystem& AnimationSystem::Current() {
    return Engine::Current().Subsystem<AnimationSystem>();
}

void AnimationSystem::Add(Animated& item) { items_.push_back(&item); }

void AnimationSystem::Remove(Animated& item) {
    for (auto& entry : items_) {
        // Emptied rather than erased, so that the indexes of a running Advance still fit when an
        // item leaves from a callback.
        if (entry == &item) entry = nullptr;
    }
    if (advancing_ == 0) std::erase(items_, nullptr);
}

void AnimationSystem::Advance() {
    const float delta = Time::FrameTime();
    ++advancing_;
    // Items that join while others advance start in the next frame.
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i) {
        // Read by index each time, as an Add from a callback may move the vector's storage.
        Animated* item = items_[i];
        if (!item) continue;
        try {
            item->AdvanceFrame(delta);
        } catch (const std::exception& e) {
            Console::LogException(e.what());
        }
    }
    --advancing_;
    std::erase(items_, nullptr);
}

}  // namespace eng
