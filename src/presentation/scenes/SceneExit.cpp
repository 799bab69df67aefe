/*
 * Wraps a closing step in a routine that polls for its completion.
 */
#include "presentation/scenes/SceneExit.h"

namespace presentation {

kernel::RoutineMaker SceneExit::ExitSequence() {
    return [exit = eng::Ref<SceneExit>(this)] { return Exit(exit); };
}

eng::Routine SceneExit::Exit(eng::Ref<SceneExit> exit) {
    if (!exit) co_return;
    exit->_active = true;
    // May destroy the exit, so the reference is tested again afterwards.
    exit->OnActivate();
    while (exit && !exit->_done) co_yield eng::NextFrame{};
}

}  // namespace presentation
