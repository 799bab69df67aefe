/*
 * Binds the two signals after the base module's setup and unbinds them before its cleanup, so they
 * live inside the base's lifetime.
 */
#include "game/core/map/MapEndShowModule.h"

#include "game/core/map/MapSceneSignals.h"

namespace game {

void MapEndShowModule::InitSignals() {
    QuibModuleBase::InitSignals();
    Bind<MapEndShowStartFlowSignal>();
    Bind<MapEndShowFlowEndedSignal>();
}

void MapEndShowModule::CleanSignals() {
    Unbind<MapEndShowStartFlowSignal>();
    Unbind<MapEndShowFlowEndedSignal>();
    QuibModuleBase::CleanSignals();
}

}  // namespace game
