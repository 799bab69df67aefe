/*
 * Runs the active gesture components once a frame, in creation order, from a handler hooked into
 * the engine's Gestures phase.
 */
#include "platform/gesture/GestureHub.h"

#include <algorithm>
#include <exception>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "platform/gesture/GestureComponent.h"

namespace gest {

GestureHub::GestureHub(eng::Engine& engine) {
    engine.AddPhaseHandler(eng::FramePhase::Gestures, [this] { Run(); });
}

GestureHub& GestureHub::Current() { return eng::Engine::Current().Subsystem<GestureHub>(); }

void GestureHub::Add(GestureComponent& component) {
    // Removing first keeps a component from being listed twice and also clears out dead
    // references.
    Remove(component);
    // Finds the first later-made member: with orders 1 and 3 listed, 2 goes between them.
    const auto at = std::find_if(members_.begin(), members_.end(), [&](const auto& member) {
        return member && member->CreationOrder() > component.CreationOrder();
    });
    members_.insert(at, eng::Ref<GestureComponent>(&component));
}

void GestureHub::Remove(GestureComponent& component) {
    std::erase_if(members_,
                  [&](const auto& member) { return !member || member.Get() == &component; });
}

void GestureHub::Run() {
    // A component added meanwhile waits for the next frame; one removed meanwhile is skipped.
    const std::vector<eng::Ref<GestureComponent>> members = members_;
    for (const auto& member : members) {
        GestureComponent* component = member.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        // The copied list can still name a component that an earlier one has just removed.
        if (std::find(members_.begin(), members_.end(), member) == members_.end()) continue;
        // An exception is logged per component, so the remaining ones still get their turn this
        // frame.
        try {
            component->ProcessFingers();
        } catch (const std::exception& e) {
            eng::Console::LogException(e.what());
        }
    }
}

}  // namespace gest
