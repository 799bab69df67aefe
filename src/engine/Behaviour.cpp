/*
 * Passes enabling and routine calls on to the current world, which updates the active state and
 * runs the routines.
 */
#include "engine/Behaviour.h"

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace eng {

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again must not trigger another state update.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::Current().UpdateActiveState(*this);
}

bool Behaviour::IsActiveAndEnabled() const { return activeNow_; }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // The object's state is tested, not enabled_, so a disabled behaviour on an active object can
    // still start routines.
    if (!Owner()->ActiveInHierarchy() || IsDestroyPending()) {
        Console::LogError("Routine couldn't be started because the object '" + Name() +
                          "' is inactive!");
        return {};
    }
    return World::Current().Routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    World::Current().Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() { World::Current().Routines().StopAll(this); }

}  // namespace eng
