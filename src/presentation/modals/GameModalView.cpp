/*
 * Puts an animation between the request to close and the close itself: Close only sets an animator
 * trigger, and the AppModalView leaves its open state when OnCloseAnimationComplete is called.
 */
#include "presentation/modals/GameModalView.h"

#include "engine/SceneObject.h"

namespace presentation {

void GameModalView::OnCreated() {
    _appModalView = GetComponent<AppModalView>();
    _animator = GetComponent<eng::Animator>();
    MainView::OnCreated();
    // The panel follows its modal view from the end of creation on, also when no context took
    // it; AddListeners subscribes once however often it runs.
    AddListeners();
}

void GameModalView::OnRegister() {
    AddListeners();
    SetTag();
}

void GameModalView::OnUnRegister() {
    RemoveListeners();
    MainView::OnUnRegister();
}

void GameModalView::AddListeners() {
    AppModalView* view = _appModalView.Get();
    if (!view || openSubscription_ != 0) return;
    openSubscription_ = view->OpenCompleteEvent.Subscribe([this] { OnOpenComplete(); });
    closeSubscription_ = view->CloseCompleteEvent.Subscribe([this] { OnCloseComplete(); });
}

void GameModalView::RemoveListeners() {
    if (AppModalView* view = _appModalView.Get()) {
        view->OpenCompleteEvent.Unsubscribe(openSubscription_);
        view->CloseCompleteEvent.Unsubscribe(closeSubscription_);
    }
    // Cleared ids let OnRegister subscribe again after an OnUnRegister.
    openSubscription_ = closeSubscription_ = 0;
}

// Without an animator the trigger goes nowhere and the view stays open. Calling Close on the
// AppModalView directly skips this animation.
void GameModalView::Close() { SetTrigger(CLOSE_TRIGGER); }

void GameModalView::OnCloseAnimationComplete() {
    if (AppModalView* view = _appModalView.Get()) view->Close();
}

// AppModalView::Open activates the panel's object before this event comes, so the trigger is set
// after the activation.
void GameModalView::OnOpenComplete() { SetTrigger(OPEN_TRIGGER); }

void GameModalView::SetTrigger(const char* trigger) {
    if (eng::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

}  // namespace presentation
