#include "kit/agegate/GameAgeGateDragView.h"

namespace kit {

void GameAgeGateDragView::OnPointerClick(const eng::PointerEvent&) {
    if (haveDraged) {
        haveDraged = false;
        return;
    }
    if (enableClick) onClickSignal.Dispatch(Owner());
}

void GameAgeGateDragView::OnBeginDrag(const eng::PointerEvent& event) {
    haveDraged = true;
    onBeginDragSignal.Dispatch(event);
}

void GameAgeGateDragView::OnDrag(const eng::PointerEvent& event) { onDragSignal.Dispatch(event); }

void GameAgeGateDragView::OnEndDrag(const eng::PointerEvent& event) {
    // A drag released off the row gets no click: the mark must not swallow the next tap.
    haveDraged = false;
    onEndDragSignal.Dispatch(event);
}

void GameAgeGateDragView::OnDestroyed() {
    onClickSignal.RemoveAllListeners();
    onBeginDragSignal.RemoveAllListeners();
    onDragSignal.RemoveAllListeners();
    onEndDragSignal.RemoveAllListeners();
    eng::Behaviour::OnDestroyed();
}

}  // namespace kit
