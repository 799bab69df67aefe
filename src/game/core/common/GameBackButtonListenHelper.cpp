/*
 * Answers a back-key press by looking up the owner component afresh on the same object.
 * HandleBackButtonPress asks IsBackButtonHeld first and then calls TriggerCloseButton, which sends
 * the click only if the owner is showed and its button is active and has a trigger signal.
 */
#include "game/core/common/GameBackButtonListenHelper.h"

#include "engine/SceneObject.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

IBackButtonOwner* GameBackButtonListenHelper::BackButtonOwner() {
    return Owner()->GetComponent<IBackButtonOwner>();
}

bool GameBackButtonListenHelper::IsBackButtonHeld() {
    IBackButtonOwner* owner = BackButtonOwner();
    return owner && owner->IsBackButtonHolded();
}

void GameBackButtonListenHelper::TriggerCloseButton() {
    IBackButtonOwner* owner = BackButtonOwner();
    if (!owner || !owner->IsShowed()) return;
    kit::QuibUINormalButton* button = owner->CloseButton();
    if (!button || !button->Owner()->ActiveSelf() || !button->uiButtonTriggerClickSignal) return;
    const kit::QuibUIButtonIDProperty id = button->UseButtonID()
                                               ? kit::QuibUIButtonIDProperty(button->ButtonID())
                                               : kit::QuibUIButtonIDProperty(button->ButtonKey());
    button->uiButtonTriggerClickSignal->Dispatch(id);
}

bool GameBackButtonListenHelper::HandleBackButtonPress() {
    if (!IsBackButtonHeld()) return false;
    TriggerCloseButton();
    // The press counts as handled once the owner holds the key, even if no click was sent.
    return true;
}

}  // namespace game
