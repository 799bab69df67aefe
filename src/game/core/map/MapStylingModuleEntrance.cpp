/*
 * Opens its station by dispatching itself in the startup signal, then waits until the exited
 * signal brings its own styling type.
 */
#include "game/core/map/MapStylingModuleEntrance.h"

namespace game {

void MapStylingModuleEntrance::AddListeners() {
    MapStylingEntranceBase::AddListeners();
    StylingModuleExitedSignal->AddListener(this, &MapStylingModuleEntrance::OnStylingModuleExited);
}

void MapStylingModuleEntrance::RemoveListeners() {
    StylingModuleExitedSignal->RemoveListeners(this);
    MapStylingEntranceBase::RemoveListeners();
}

void MapStylingModuleEntrance::Enter() {
    StopInvitationPose();
    StartLoadingToEnter();
}

void MapStylingModuleEntrance::StartLoadingToEnter() { StylingStartupModuleSignal->Dispatch(this); }

void MapStylingModuleEntrance::OnStylingModuleExited(GLDStylingType type) {
    // The exited signal also arrives for activities of other styling types, which must leave this
    // entrance as it is.
    if (type == StylingType()) OnExited();
}

}  // namespace game
