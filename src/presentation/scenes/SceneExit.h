#pragma once
// The base of a scene's closing steps. Each exit routine marks the exit active, calls OnActivate
// and then ends once a subclass sets `_done`. The controller runs exit routines on the kernel, so
// they can outlive the exit: a routine whose exit is gone ends without touching it.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "kernel/interfaces/ISceneController.h"

namespace presentation {

class SceneExit : public eng::Behaviour, public kernel::ISceneExit {
public:
    kernel::RoutineMaker ExitSequence() override;

protected:
    virtual void OnActivate() {}

    bool _active = false;
    bool _done = false;

private:
    static eng::Routine Exit(eng::Ref<SceneExit> exit);
};

}  // namespace presentation
