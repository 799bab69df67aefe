/*
 * Offers the configured start point at registration, at start and after one end of frame, and
 * subscribes to the back button service at the one that matches. A key press is then answered by
 * asking the owner component, and _isListening keeps subscribing and unsubscribing paired.
 */
#include "kit/core/BackButtonListenHelper.h"

#include "engine/SceneObject.h"
#include "kit/base/QuibWait.h"

namespace kit {

IBackButtonOwner* BackButtonListenHelper::BackButtonOwner() {
    // Looked up at each use: the owner may come or go with its component.
    return Owner()->GetComponent<IBackButtonOwner>();
}

void BackButtonListenHelper::AddListeners() {
    GameView::AddListeners();
    RegisterListener(ListenStartPoint::OnRegister);
}

void BackButtonListenHelper::OnStarted() {
    GameView::OnStarted();
    RegisterListener(ListenStartPoint::OnStart);
    // Started on this component, so the wait is dropped with it and the captured pointer is not
    // used afterwards.
    StartRoutine(
        QuibWait::WaitForFrame(1, [this] { RegisterListener(ListenStartPoint::AfterStart); }));
}

void BackButtonListenHelper::RegisterListener(ListenStartPoint startPoint) {
    if (!_isListening && startPoint == _listenStartPoint) SubscribeToBackButtonEvent();
}

void BackButtonListenHelper::UnRegisterListener() {
    if (_isListening) UnSubscribeFromBackButtonEvent();
}

void BackButtonListenHelper::RemoveListeners() {
    UnRegisterListener();
    GameView::RemoveListeners();
}

void BackButtonListenHelper::SubscribeToBackButtonEvent() {
    // The service is optional; without it the flag stays false and there is nothing to undo later.
    if (!BackButtonService || _isListening) return;
    BackButtonService->AddListener(this);
    _isListening = true;
}

void BackButtonListenHelper::UnSubscribeFromBackButtonEvent() {
    if (!_isListening) return;
    if (BackButtonService) BackButtonService->RemoveListener(this);
    _isListening = false;
}

bool BackButtonListenHelper::IsBackButtonHeld() {
    IBackButtonOwner* owner = BackButtonOwner();
    return owner && owner->IsBackButtonHeld();
}

void BackButtonListenHelper::TriggerCloseButton() {
    IBackButtonOwner* owner = BackButtonOwner();
    if (owner && owner->IsShowed()) owner->TriggerCloseButton();
}

// The return value depends only on the owner holding the key: an owner that holds it but is not
// showed still consumes the press, though nothing is closed.
bool BackButtonListenHelper::HandleBackButtonPress() {
    if (!IsBackButtonHeld()) return false;
    TriggerCloseButton();
    return true;
}

}  // namespace kit
