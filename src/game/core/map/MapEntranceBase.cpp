/*
 * Gives entrances their default behaviour: entering ends the invitation, leaving is reported to
 * the registered control, and a missing figure or control is passed over.
 */
#include "game/core/map/MapEntranceBase.h"

#include "game/core/map/MapEntranceControl.h"
#include "game/core/map/MapEntranceControlModule.h"

namespace game {

void MapEntranceBase::Enter() { StopInvitationPose(); }

void MapEntranceBase::OnExited() {
    if (MapEntranceControl* control = ControlModule ? ControlModule->Control() : nullptr)
        control->OnEntranceExited(this);
}

void MapEntranceBase::PlayInvitationPose() {
    if (!_npc) return;
    // Idle poses go off first so that they cannot mix with the invitation; StopInvitationPose does
    // not turn them on again.
    _npc->EnableIdlePose(false);
    _npc->PlayInvitationPose();
}

void MapEntranceBase::StopInvitationPose() {
    if (_npc) _npc->StopInvitationPose();
}

}  // namespace game
