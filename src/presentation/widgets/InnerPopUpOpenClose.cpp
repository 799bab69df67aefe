/*
 * Drives the panel's animator, mask and HUD signal together from one open flag.
 */
#include "presentation/widgets/InnerPopUpOpenClose.h"

namespace presentation {

void InnerPopUpOpenClose::OnCreated() {
    _animator = GetComponent<eng::Animator>();
    ioc::View::OnCreated();
}

void InnerPopUpOpenClose::Show(const char* trigger, bool open) {
    if (eng::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
    if (eng::SceneObject* mask = maskObject.Get()) mask->SetActive(open);
    // The signal stays null when the view was not injected, so both are checked.
    if (hideHudElements && hideHudElementsSignal) hideHudElementsSignal->Dispatch(open);
}

}  // namespace presentation
