#pragma once
// A modal view whose opening and closing are animations started by animator triggers; the
// animations' final events (OnOpenAnimationComplete, OnCloseAnimationComplete, set on the panel's
// clips) complete them. Without those events the view stays opening or closing.
#include <string>

#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "presentation/modals/AppModalView.h"

namespace presentation {

class AnimatorModalView : public AppModalView {
public:
    template <class V>
    void Fields(V& v) {
        v("_openTrigger", _openTrigger);
        v("_closeTrigger", _closeTrigger);
    }

    using AppModalView::Close;
    using AppModalView::Open;
    void Open(const std::string& trigger);
    void Close(const std::string& trigger);

    void OnOpenAnimationComplete();
    void OnCloseAnimationComplete();

    void OnCreated() override;
    // A panel covered in mid-opening and now back restarts its opening animation: a deactivated
    // animator has lost the pending trigger.
    void OnActivated() override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void SetTrigger(const std::string& trigger);

    eng::Ref<eng::Animator> _animator;
    std::string _openTrigger = "open";
    std::string _closeTrigger = "close";
};

}  // namespace presentation
