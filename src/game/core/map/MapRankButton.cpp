/*
 * Records the map's camera on a click, then opens the rank popup; an unfinished contest step hides
 * the button at start.
 */
#include "game/core/map/MapRankButton.h"

#include "game/core/rules/GLDFTUEUnit.h"
#include "kit/core/QuibMainHolder.h"

namespace game {

void MapRankButton::OnStarted() {
    QuibUINormalButton::OnStarted();
    if (GLDControl && !GLDControl->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Contest))
        Owner()->SetActive(false);
}

void MapRankButton::OnClick() {
    // In case the base click destroys this button, self guards the member access below.
    const eng::Ref<MapRankButton> self = this;
    QuibUINormalButton::OnClick();
    if (!self) return;
    if (RecordCameraInfoSignal) RecordCameraInfoSignal->Dispatch();
    (void)kit::QuibMainHolder::OpenPopup(RANK_POPUP, kernel::IModalMaskType::NonMasked);
}

}  // namespace game
