/*
 * Binds the styling startup and exited signals once the base module has bound its own, and unbinds
 * them before the base cleans up.
 */
#include "game/core/map/MapStylingControlModule.h"

#include "game/core/map/MapEntranceSignals.h"
#include "game/core/map/MapSignals.h"

namespace game {

void MapStylingControlModule::InitSignals() {
    QuibModuleBase::InitSignals();
    Bind<MapStylingStartupModuleSignal>();
    Bind<MapStylingModuleExitedSignal>();
}

void MapStylingControlModule::CleanSignals() {
    Unbind<MapStylingStartupModuleSignal>();
    Unbind<MapStylingModuleExitedSignal>();
    QuibModuleBase::CleanSignals();
}

}  // namespace game
