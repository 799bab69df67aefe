/*
 * Both callback forms start the derived class's routine through WaitForYield, so a subclass
 * supplies just the two Async routines.
 */
#include "kit/screens/QuibSceneTransitionBase.h"

#include "kit/base/QuibWait.h"

namespace kit {

void QuibSceneTransitionBase::TransitionIn(std::function<void()> endAction) {
    StartRoutine(QuibWait::WaitForYield(TransitionInAsync(), std::move(endAction)));
}

void QuibSceneTransitionBase::TransitionOut(std::function<void()> endAction) {
    StartRoutine(QuibWait::WaitForYield(TransitionOutAsync(), std::move(endAction)));
}

}  // namespace kit
