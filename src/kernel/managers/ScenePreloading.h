#pragma once
// The two ways a scene manager runs a switch's preload actions, shared by the scene managers.
#include "engine/Routine.h"
#include "kernel/interfaces/ISceneManager.h"

namespace kernel {

class ScenePreloading {
public:
    // Runs the actions one after another as nested routines.
    static eng::Routine PreloadActions(kernel::PreloadActions preloadActions);
    // Steps each action's routine to its end at once, waits not honoured.
    static void HandlePreloadActions(const kernel::PreloadActions& preloadActions);
};

}  // namespace kernel
