#include "presentation/modals/AppModalView.h"

#include "engine/SceneObject.h"

namespace presentation {

void AppModalView::Open() {
    if (_state == States::Opening || _state == States::Open) return;
    // A panel that was closed while covered (or released to a pool so) opens in the foreground;
    // a stale flag would make its next close skip the closing animation.
    _isInBackground = false;
    Owner()->SetActive(true);
    _state = States::Opening;
    OpenEvent.Raise();
    OnOpen();
}

void AppModalView::OnOpen() { OnOpenComplete(); }

void AppModalView::OnOpenComplete() {
    _state = States::Open;
    OpenCompleteEvent.Raise();
}

void AppModalView::Close() {
    switch (_state) {
        case States::Closing:
            return;
        case States::Opening:
            OnCloseComplete();
            return;
        case States::Closed:
        case States::Open:
            _state = States::Closing;
            if (_isInBackground) {
                OnCloseComplete();
            } else {
                OnClose();
            }
            return;
    }
}

void AppModalView::OnClose() { OnCloseComplete(); }

void AppModalView::OnCloseComplete() {
    _state = States::Closed;
    Owner()->SetActive(false);
    CloseCompleteEvent.Raise();
}

void AppModalView::MoveToBackground() {
    if (_state == States::Closing) {
        OnCloseComplete();
        return;
    }
    _isInBackground = true;
    Owner()->SetActive(false);
}

void AppModalView::RetunToForeground() {
    if (_state == States::Closing) return;
    _isInBackground = false;
    Owner()->SetActive(true);
}

}  // namespace presentation
