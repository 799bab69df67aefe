/*
 * Passes show and hide requests to the tweened panel, and turns each item-complete signal into a
 * progress signal for as long as the listener is registered.
 */
#include "game/styling/clinic/ClinicToolUnit.h"

namespace game::clinic {

void ClinicToolUnit::AddListeners() {
    GameView::AddListeners();
    if (ItemCompleteSignal) ItemCompleteSignal->AddListener(this, &ClinicToolUnit::OnItemComplete);
}

void ClinicToolUnit::RemoveListeners() {
    if (ItemCompleteSignal)
        ItemCompleteSignal->RemoveListener(this, &ClinicToolUnit::OnItemComplete);
    GameView::RemoveListeners();
}

eng::SceneObject* ClinicToolUnit::ItemPanel() const {
    return _itemPanel ? _itemPanel->Owner() : Owner();
}

eng::SceneObject* ClinicToolUnit::ContentPanel() const {
    return _contentPanel ? _contentPanel->Owner() : Owner();
}

void ClinicToolUnit::Show() {
    if (_panelEntity) _panelEntity->Show();
}

// endAction is handed to the panel, or run at once when there is none, so a caller's next step
// does not depend on a panel being set.
void ClinicToolUnit::Hide(std::function<void()> endAction) {
    if (_panelEntity) {
        _panelEntity->Hide(std::move(endAction));
    } else if (endAction) {
        endAction();
    }
}

void ClinicToolUnit::OnItemComplete() {
    if (ProgressAddStepSignal) ProgressAddStepSignal->Dispatch(false);
}

}  // namespace game::clinic
