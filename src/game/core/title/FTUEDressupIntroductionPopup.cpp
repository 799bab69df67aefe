/*
 * Runs the popup from its first show to its reported close. Starting shows the entity, whose
 * callback places the tap hint; a click on the close button hides both, and OnClosed runs from the
 * hide's callback.
 */
#include "game/core/title/FTUEDressupIntroductionPopup.h"

#include "engine/Console.h"
#include "engine/SceneObject.h"

namespace game {

void FTUEDressupIntroductionPopup::AddListeners() {
    GameView::AddListeners();
    ButtonClickSignal->AddListener(this, &FTUEDressupIntroductionPopup::OnButtonClick);
}

void FTUEDressupIntroductionPopup::RemoveListeners() {
    ButtonClickSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void FTUEDressupIntroductionPopup::OnStarted() {
    GameView::OnStarted();
    Show();
}

void FTUEDressupIntroductionPopup::Show() {
    if (!_entity) {
        // A popup that cannot show cannot be closed either: it counts as closed at once.
        eng::Console::LogWarning(
            "FTUEDressupIntroductionPopup->Show: the popup has no show-hide entity, it closes at "
            "once.");
        if (OnClosed) OnClosed();
        return;
    }
    // The callback may run after the popup is gone, so it holds a Ref and checks it instead of
    // using a bare this.
    const eng::Ref<FTUEDressupIntroductionPopup> self = this;
    _entity->Show([self] {
        if (self) self->ShowPrompt();
    });
}

void FTUEDressupIntroductionPopup::ShowPrompt() {
    if (!Guide) return;
    const eng::Vector3 at =
        _promptPoint ? _promptPoint->GetTransform().Position() : GetTransform().Position();
    Guide->Show(at, kPromptDelay);
}

void FTUEDressupIntroductionPopup::HidePrompt() {
    if (Guide) Guide->Hide();
}

// The signal can carry clicks of other buttons, so only one that uses an id, and has the close id,
// hides the popup.
void FTUEDressupIntroductionPopup::OnButtonClick(kit::QuibUINormalButton* button) {
    if (button && button->UseButtonID() &&
        button->ButtonID() == kit::QuibUIButtonID::Dressup_IntroPopup_Close)
        Hide();
}

void FTUEDressupIntroductionPopup::Hide() {
    // IsShowed is false without an entity, so the Hide call below always has one.
    if (!IsShowed()) return;
    HidePrompt();
    const eng::Ref<FTUEDressupIntroductionPopup> self = this;
    _entity->Hide([self] {
        if (self && self->OnClosed) self->OnClosed();
    });
}

}  // namespace game
