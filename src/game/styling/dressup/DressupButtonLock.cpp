/*
 * Looks up a button's lock control and passes set-up and taps on to it. One instance serves one
 * button, because the first lookup's result is kept whatever button later calls pass.
 */
#include "game/styling/dressup/DressupButtonLock.h"

namespace game {

ButtonStateControl* DressupButtonLock::Control(eng::SceneObject& button) {
    // The flag, not the reference, marks the search as done, so a button without a control is not
    // searched again on each call.
    if (!sought_) {
        sought_ = true;
        control_ = button.GetComponentInChildren<ButtonStateControl>(true);
    }
    return control_.Get();
}

void DressupButtonLock::Init(eng::SceneObject& button, const kit::QuibLockableItemData& data,
                             kit::IQuibLockStateModel* model, std::function<void()> onReleased) {
    ButtonStateControl* control = Control(button);
    if (!control) return;
    control->InitState(data, model);
    control->OnReleased = std::move(onReleased);
}

bool DressupButtonLock::Execute(eng::SceneObject& button) {
    ButtonStateControl* control = Control(button);
    if (!control || control->IsPurchased()) return false;
    control->Work();
    return true;
}

}  // namespace game
