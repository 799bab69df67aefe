#pragma once
// Report every finger as it touches down (FingerDownDetector, message "OnFingerDown") or lifts or
// is cancelled (FingerUpDetector, message "OnFingerUp"), whatever the other fingers do.
#include "platform/gesture/GestureComponent.h"
#include "platform/gesture/GestureRecords.h"

namespace gest {

class FingerDownDetector : public GestureComponent {
public:
    ioc::Signal<const FingerDownEvent&> OnGesture;

    FingerDownDetector() : GestureComponent("OnFingerDown") {}

protected:
    void ProcessFingers() override;
};

class FingerUpDetector : public GestureComponent {
public:
    ioc::Signal<const FingerUpEvent&> OnGesture;

    FingerUpDetector() : GestureComponent("OnFingerUp") {}

protected:
    void ProcessFingers() override;
};

}  // namespace gest
