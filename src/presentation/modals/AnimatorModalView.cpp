/*
 * Drives the panel's opening and closing by animator triggers, while the animation events pass
 * completion on to the base view.
 */
#include "presentation/modals/AnimatorModalView.h"

#include "engine/SceneObject.h"

namespace presentation {

void AnimatorModalView::OnCreated() { _animator = GetComponent<eng::Animator>(); }

void AnimatorModalView::OnActivated() {
    // Only while opening: a panel that is already open must not replay its opening when activated
    // again.
    if (State() == States::Opening) SetTrigger(_openTrigger);
}

void AnimatorModalView::Open(const std::string& trigger) {
    // Stored before the base call because OnOpen reads it; it also stays the trigger for later
    // openings that name none.
    _openTrigger = trigger;
    AppModalView::Open();
}

void AnimatorModalView::Close(const std::string& trigger) {
    _closeTrigger = trigger;
    AppModalView::Close();
}

void AnimatorModalView::OnOpen() { SetTrigger(_openTrigger); }

void AnimatorModalView::OnClose() { SetTrigger(_closeTrigger); }

void AnimatorModalView::OnOpenAnimationComplete() { OnOpenComplete(); }

void AnimatorModalView::OnCloseAnimationComplete() { OnCloseComplete(); }

void AnimatorModalView::SetTrigger(const std::string& trigger) {
    if (eng::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

}  // namespace presentation
