/*
 * Opens the contest scene on entering and turns the signal of a full star bar into an invitation:
 * the figure's pose first, then a bubble request carrying this entrance's id.
 */
#include "game/core/map/MapContestEntrance.h"

#include "game/core/rules/GLDFTUEUnit.h"
#include "kit/core/QuibMainHolder.h"

namespace game {

void MapContestEntrance::AddListeners() {
    MapEntranceBase::AddListeners();
    ContestStarFillFullSignal->AddListener(this, &MapContestEntrance::OnContestStarFillFull);
}

void MapContestEntrance::RemoveListeners() {
    ContestStarFillFullSignal->RemoveListeners(this);
    MapEntranceBase::RemoveListeners();
}

void MapContestEntrance::Enter() {
    StopInvitationPose();
    kit::QuibMainHolder::EnterScene(kit::QuibSceneID::Contest);
}

void MapContestEntrance::OnContestStarFillFull() {
    // Until the step Map is completed, a full bar is ignored here and not remembered; a later
    // signal has to start the invitation.
    if (!GLDControl || !GLDControl->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Map)) return;
    PlayInvitationPose();
    EntranceShowNPCBubbleSignal->Dispatch(EntranceId());
}

}  // namespace game
