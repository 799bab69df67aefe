#pragma once
// Carried by states of an animator controller: tells listeners when its state is entered and
// left, with the animator and the state's full-path hash. Each animator makes its own instance
// per state that names this type.
#include "engine/anim/Animator.h"
#include "engine/anim/StateBehaviour.h"
#include "platform/ioc/Signal.h"

namespace game {

class AnimatorStateEventDispatcher : public eng::StateBehaviour {
public:
    ioc::Signal<eng::Animator*, int> OnAnimatorStateEnter;
    ioc::Signal<eng::Animator*, int> OnAnimatorStateExit;

    void OnStateEntered(eng::Animator& animator, const eng::AnimStateInfo& state) override {
        OnAnimatorStateEnter.Dispatch(&animator, state.fullPathHash);
    }
    void OnStateExited(eng::Animator& animator, const eng::AnimStateInfo& state) override {
        OnAnimatorStateExit.Dispatch(&animator, state.fullPathHash);
    }
};

}  // namespace game
