/*
 * Turns a target a little on each Tick until ShowEffect(false) sets stopEffect.
 */
#include "kit/ui/UIAutoRotate.h"

#include "engine/Time.h"
#include "kit/ui/QuibTransformRotate.h"

namespace kit {

void UIAutoRotate::OnStarted() { timeRecord = eng::Time::GameTime() + delayTime; }

void UIAutoRotate::Tick() {
    if (!targetAnimObj || stopEffect) return;
    // Frame time makes the speed independent of frame rate: 60 degrees a second over 0.5 seconds
    // turns 30.
    QuibTransformRotate::RotateBy(targetAnimObj->GetTransform(),
                                  rotateAxis * (eng::Time::FrameTime() * rotateSpeed),
                                  QuibTransformRotate::Space::Self);
}

void UIAutoRotate::ShowEffect(bool pShow) {
    stopEffect = !pShow;
    timeRecord = pShow ? eng::Time::GameTime() + delayTime : 0;
}

}  // namespace kit
