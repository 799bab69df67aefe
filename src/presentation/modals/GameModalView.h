#pragma once
// Plays a modal panel's opening and closing animations around the AppModalView on the same
// object: the open-complete of the view sets "openPanel"; a close control calls Close, which sets
// "closePanel" and leaves the view open while the animation plays; the animation's final event
// (OnCloseAnimationComplete, set on the clip) closes the view.
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/views/MainView.h"

namespace presentation {

class GameModalView : public MainView {
public:
    static constexpr const char* CLOSE_TRIGGER = "closePanel";
    static constexpr const char* OPEN_TRIGGER = "openPanel";

    void OnCreated() override;

    void Close();
    void OnCloseAnimationComplete();
    void OnOpenComplete();
    void OnCloseComplete() {}

protected:
    void OnRegister() override;
    void OnUnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void SetTrigger(const char* trigger);

    eng::Ref<AppModalView> _appModalView;
    eng::Ref<eng::Animator> _animator;
    int openSubscription_ = 0;
    int closeSubscription_ = 0;
};

}  // namespace presentation
