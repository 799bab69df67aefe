/*
 * Feeds a pointer click and the device back key into one close callback, and enlarges the button
 * while it is pressed. The view listens for the key only between activation and deactivation.
 */
#include "game/styling/clinic/ClinicCloseBoneGameView.h"

#include "engine/SceneObject.h"
#include "platform/tween/Tweener.h"

namespace game::clinic {

void ClinicCloseBoneGameView::OnActivated() {
    GameView::OnActivated();
    SubscribeToBackButtonEvent();
}

void ClinicCloseBoneGameView::OnDeactivated() {
    // Leaves the service before the base deactivates, the reverse of OnActivated.
    UnSubscribeFromBackButtonEvent();
    GameView::OnDeactivated();
}

void ClinicCloseBoneGameView::OnPointerDown(const eng::PointerEvent& /*event*/) {
    tween::Tweener::Current().Scale(*Owner(), {1.1f, 1.1f, 1.1f}, 0.1f);
}

void ClinicCloseBoneGameView::OnPointerUp(const eng::PointerEvent& /*event*/) {
    // A quick tap can end within the 0.1-second growth; cancelling keeps that tween from
    // overriding the reset below.
    tween::Tweener::Current().Cancel(*Owner());
    GetTransform().SetLocalScale({1, 1, 1});
}

void ClinicCloseBoneGameView::OnPointerClick(const eng::PointerEvent& /*event*/) {
    BackButtonClick();
}

void ClinicCloseBoneGameView::SubscribeToBackButtonEvent() {
    if (backButtonService) backButtonService->AddListener(this);
}

void ClinicCloseBoneGameView::UnSubscribeFromBackButtonEvent() {
    if (backButtonService) backButtonService->RemoveListener(this);
}

bool ClinicCloseBoneGameView::HandleBackButtonPress() {
    const eng::Transform* parent = GetTransform().Parent();
    // Without a parent the press is taken.
    if (parent && !parent->Owner()->ActiveInHierarchy()) return false;
    BackButtonClick();
    return true;
}

void ClinicCloseBoneGameView::BackButtonClick() {
    if (OnCloseButtonClick) OnCloseButtonClick();
}

}  // namespace game::clinic
