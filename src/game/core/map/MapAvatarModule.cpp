/*
 * Binds the three avatar signals after the base module's own setup and unbinds them before its
 * cleanup, so the base outlasts them at both ends.
 */
#include "game/core/map/MapAvatarModule.h"

#include "game/core/map/MapSignals.h"

namespace game {

void MapAvatarModule::InitSignals() {
    QuibModuleBase::InitSignals();
    Bind<MapAvatarSnapshotSignal>();
    Bind<MapAvatarUpdatedSignal>();
    Bind<MapAvatarRefreshLevelBarSignal>();
}

void MapAvatarModule::CleanSignals() {
    Unbind<MapAvatarSnapshotSignal>();
    Unbind<MapAvatarUpdatedSignal>();
    Unbind<MapAvatarRefreshLevelBarSignal>();
    QuibModuleBase::CleanSignals();
}

}  // namespace game
