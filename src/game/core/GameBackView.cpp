/*
 * Ties a layer's back-key subscription to its listener set-up and removal, and decides for each
 * press whether to act, swallow it or pass it on. Derived layers put their action in
 * OnBackButtonClick.
 */
#include "game/core/GameBackView.h"

#include "engine/SceneObject.h"
#include "kit/core/QuibMainHolder.h"

namespace game {

void GameBackView::AddListeners() {
    GameView::AddListeners();
    SubscribeToBackButtonEvent();
}

void GameBackView::RemoveListeners() {
    UnSubscribeFromBackButtonEvent();
    GameView::RemoveListeners();
}

void GameBackView::SubscribeToBackButtonEvent() {
    // The service is injected as optional, hence the check.
    if (backButtonService) backButtonService->AddListener(this);
}

void GameBackView::UnSubscribeFromBackButtonEvent() {
    if (backButtonService) backButtonService->RemoveListener(this);
}

bool GameBackView::OnBackButtonPress() {
    // Tested before the active state, so even an inactive layer swallows the key while touch is
    // off.
    if (!kit::QuibMainHolder::TouchEnable()) return true;
    if (!Owner()->ActiveInHierarchy()) return false;
    OnBackButtonClick();
    return true;
}

}  // namespace game
