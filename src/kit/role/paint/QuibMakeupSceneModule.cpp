/*
 * Brackets the signals with the base class's own: the base binds first and cleans last. A signal
 * added to one method belongs in the other too.
 */
#include "kit/role/paint/QuibMakeupSceneModule.h"

#include "kit/role/paint/QuibMakeupSignals.h"

namespace role {

void QuibMakeupSceneModule::InitSignals() {
    QuibSceneModuleBase::InitSignals();
    Bind<QuibMakeupPaintSignal>();
    Bind<QuibMakeupPaintEndSignal>();
    Bind<MakeupClearSignal>();
}

void QuibMakeupSceneModule::CleanSignals() {
    Unbind<QuibMakeupPaintSignal>();
    Unbind<QuibMakeupPaintEndSignal>();
    Unbind<MakeupClearSignal>();
    QuibSceneModuleBase::CleanSignals();
}

}  // namespace role
