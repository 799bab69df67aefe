/*
 * Turns the two completion events of the AppModalView on the same object into back-key
 * registration and signals, and routes a back press to that view's Close, whose completion ends
 * the registration.
 */
#include "presentation/modals/BaseModalView.h"

#include "engine/SceneObject.h"

namespace presentation {

void BaseModalView::OnCreated() {
    // Fetched before the base runs, because AddListeners subscribes nothing to the view while this
    // reference is empty.
    _appModalView = GetComponent<AppModalView>();
    GameView::OnCreated();
}

void BaseModalView::SubscribeToBackButtonEvent() {
    if (backButtonService) backButtonService->AddListener(this);
}

void BaseModalView::UnSubscribeFromBackButtonEvent() {
    if (backButtonService) backButtonService->RemoveListener(this);
}

bool BaseModalView::HandleBackButtonPress() {
    CloseModalView();
    return true;
}

std::string BaseModalView::GetId() const { return Owner()->Name(); }

void BaseModalView::CloseModalView() {
    if (AppModalView* view = _appModalView.Get()) view->Close();
}

void BaseModalView::OnModalOpenComplete() {
    if (modalOpenedSignal) modalOpenedSignal->Dispatch(GetId());
}

void BaseModalView::OnModalCloseComplete() {
    if (modalClosedSignal) modalClosedSignal->Dispatch(GetId());
}

void BaseModalView::AddListeners() {
    GameView::AddListeners();
    AppModalView* view = _appModalView.Get();
    // A nonzero id means the handlers are in place, so a repeated call cannot double them.
    if (!view || openSubscription_ != 0) return;
    openSubscription_ = view->OpenCompleteEvent.Subscribe([this] {
        BaseModalView::SubscribeToBackButtonEvent();
        OnModalOpenComplete();
    });
    // Also raised when a close cuts the opening short, so the closed signal can come without an
    // opened one before it.
    closeSubscription_ = view->CloseCompleteEvent.Subscribe([this] {
        BaseModalView::UnSubscribeFromBackButtonEvent();
        OnModalCloseComplete();
    });
}

void BaseModalView::RemoveListeners() {
    GameView::RemoveListeners();
    if (AppModalView* view = _appModalView.Get()) {
        view->OpenCompleteEvent.Unsubscribe(openSubscription_);
        view->CloseCompleteEvent.Unsubscribe(closeSubscription_);
    }
    // Zero lets a later AddListeners subscribe again.
    openSubscription_ = closeSubscription_ = 0;
}

}  // namespace presentation
