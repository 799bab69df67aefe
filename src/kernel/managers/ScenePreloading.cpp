/*
 * Runs preload actions in list order, either by yielding each routine to the host or by draining
 * it before the next one starts.
 */
#include "kernel/managers/ScenePreloading.h"

namespace kernel {

eng::Routine ScenePreloading::PreloadActions(kernel::PreloadActions preloadActions) {
    for (const auto& action : preloadActions) co_yield action->Run();
}

void ScenePreloading::HandlePreloadActions(const kernel::PreloadActions& preloadActions) {
    for (const auto& action : preloadActions) {
        eng::Routine routine = action->Run();
        while (routine.MoveNext()) {
        }
    }
}

}  // namespace kernel
