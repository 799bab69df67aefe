#include "platform/gesture/FingerDetectors.h"

#include "engine/Input.h"

namespace gest {

void FingerDownDetector::ProcessFingers() {
    // A copy: a listener may queue touches or change the input while the list is walked.
    const std::vector<eng::Touch> touches = eng::Input::Touches();
    for (const eng::Touch& touch : touches) {
        if (touch.phase == eng::TouchPhase::Began)
            Report(OnGesture, FingerDownEvent{touch.fingerId, touch.position});
    }
}

void FingerUpDetector::ProcessFingers() {
    const std::vector<eng::Touch> touches = eng::Input::Touches();
    for (const eng::Touch& touch : touches) {
        if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled)
            Report(OnGesture, FingerUpEvent{touch.fingerId, touch.position});
    }
}

}  // namespace gest
