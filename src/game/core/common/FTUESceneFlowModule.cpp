/*
 * Pairs a Bind with an Unbind for each first-run signal, calling the base class first on setup and
 * last on cleanup; a signal added to one method needs its counterpart in the other.
 */
#include "game/core/common/FTUESceneFlowModule.h"

#include "game/core/common/FTUESignals.h"

namespace game {

void FTUESceneFlowModule::InitSignals() {
    QuibModuleBase::InitSignals();
    Bind<FTUEStartSceneFlowSignal>();
    Bind<FTUESceneFlowEndedSignal>();
    Bind<FTUEStartEndShowFlowSignal>();
    Bind<FTUEEndShowFlowEndedSignal>();
}

void FTUESceneFlowModule::CleanSignals() {
    Unbind<FTUEStartSceneFlowSignal>();
    Unbind<FTUESceneFlowEndedSignal>();
    Unbind<FTUEStartEndShowFlowSignal>();
    Unbind<FTUEEndShowFlowEndedSignal>();
    QuibModuleBase::CleanSignals();
}

}  // namespace game
