/*
 * Binds three intro signals after the base has set up its own, and unbinds them before the base
 * cleans up, so teardown mirrors setup.
 */
#include "game/core/title/IntroModule.h"

#include "game/core/title/IntroSignals.h"

namespace game {

void IntroModule::InitSignals() {
    QuibModuleBase::InitSignals();
    Bind<IntroEndedSignal>();
    Bind<IntroCleanedSignal>();
    Bind<IntroInterruptedSignal>();
}

void IntroModule::CleanSignals() {
    Unbind<IntroEndedSignal>();
    Unbind<IntroCleanedSignal>();
    Unbind<IntroInterruptedSignal>();
    QuibModuleBase::CleanSignals();
}

}  // namespace game
