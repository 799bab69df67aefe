/*
 * Binds the styling-progress signals on top of those of the base module and unbinds the same set
 * on cleaning; a signal added to one method belongs in the other too.
 */
#include "game/core/StylingProgressModule.h"

#include "game/core/StylingProgressSignals.h"

namespace game {

void StylingProgressModule::InitSignals() {
    QuibModuleBase::InitSignals();
    Bind<StylingProgressInitSignal>();
    Bind<StylingProgressAddStepSignal>();
    Bind<StylingProgresssReachSignal>();
    Bind<StylingProgresssCompletedSignal>();
    Bind<StylingProgresssCleanSignal>();
}

// Undoes InitSignals from the outside in: the base, set up first, is cleaned last.
void StylingProgressModule::CleanSignals() {
    Unbind<StylingProgressInitSignal>();
    Unbind<StylingProgressAddStepSignal>();
    Unbind<StylingProgresssReachSignal>();
    Unbind<StylingProgresssCompletedSignal>();
    Unbind<StylingProgresssCleanSignal>();
    QuibModuleBase::CleanSignals();
}

}  // namespace game
