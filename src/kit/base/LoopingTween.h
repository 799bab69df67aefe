#pragma once
// Base of the looping tweens: the loop runs while the object is active, from its start each time
// the object is activated, and stops when it is deactivated.
#include "engine/Behaviour.h"

namespace kit {

class LoopingTween : public eng::Behaviour {
public:
    void OnActivated() override {
        Stop();
        routine_ = StartRoutine(Loop());
    }
    void OnDeactivated() override { Stop(); }
    // Stops the loop; a tween under way finishes by itself.
    void Stop() { StopRoutine(routine_); }

protected:
    virtual eng::Routine Loop() = 0;

private:
    eng::RoutineHandle routine_;
};

}  // namespace kit
