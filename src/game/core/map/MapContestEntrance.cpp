#include "game/core/map/MapContestEntrance.h"

#include "game/core/rules/GLDFTUEUnit.h"
#include "kit/main/QuibMainController.h"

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
    kit::QuibMainController::EnterScene(kit::QuibSceneID::Contest);
}

void MapContestEntrance::OnContestStarFillFull() {
    if (!GLDControl || !GLDControl->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Map)) return;
    PlayInvitationPose();
    EntranceShowNPCBubbleSignal->Dispatch(EntranceId());
}

}  // namespace game
