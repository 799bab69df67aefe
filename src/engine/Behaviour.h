#pragma once
// A component that the engine calls through frame hooks:
//   OnCreated      once, when the object is first active (or at the end of a content load)
//   OnActivated    each time the behaviour becomes active and enabled
//   OnStarted      once, before its first Tick
//   Tick, LateTick every frame while active and enabled
//   OnDeactivated  each time it stops being active and enabled (also before destruction)
//   OnDestroyed    when destroyed, at the end of the frame
//   OnAppPaused, OnAppFocus, OnAppQuit, OnLevelLoaded(build index), DrawOverlay
// An exception thrown by a hook is logged by the engine and goes no further.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace eng {

class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

    // Starts a routine on this behaviour; its first step runs before the call returns. On an
    // inactive behaviour nothing starts: an error is logged and an ended handle returned.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnStarted() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPaused(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnLevelLoaded(int /*buildIndex*/) {}
    virtual void DrawOverlay() {}

protected:
    Behaviour() = default;

private:
    friend class World;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool activeNow_ = false;  // OnActivated ran and OnDeactivated has not yet
};

}  // namespace eng
