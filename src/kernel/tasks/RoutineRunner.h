#pragma once
// The injected routine runner of the main context: after injection it adds an empty behaviour to
// the context's scene object and runs routines there, so they live as long as the context does.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kernel/tasks/IRoutineRunner.h"

namespace kernel {

// Hosts the routine runner's routines; does nothing else.
class RoutineRunnerBehaviour : public eng::Behaviour {};

class RoutineRunner : public IRoutineRunner {
public:
    // The context's scene object; the world owns it.
    eng::Ref<eng::SceneObject> contextView;

    template <class I>
    void Inject(I& in) {
        in(contextView, "contextView");
    }
    void PostConstruct();

    // Starting before PostConstruct, or after the context's object is gone, is asserted;
    // stopping then does nothing (the host's routines ended with it).
    eng::RoutineHandle StartRoutine(eng::Routine routine) override;
    void StopRoutine(const eng::RoutineHandle& handle) override;

private:
    RoutineRunnerBehaviour& Host() const;

    eng::Ref<RoutineRunnerBehaviour> mb;
};

}  // namespace kernel
