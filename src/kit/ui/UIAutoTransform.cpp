/*
 * Starts up to three independent tweens on one target, for position, rotation and scale. For each
 * one switched on, OnStarted sets the start value, creates the tween and lets Shape apply its ease
 * and looping.
 */
#include "kit/ui/UIAutoTransform.h"

namespace kit {

void UIAutoTransform::Shape(tween::Tween run, tween::Ease ease, LoopType loop) {
    run.SetEase(ease);
    // Leaves the loop count untouched, so the tween plays a single pass.
    if (loop == LoopType::Once) return;
    run.SetLoops(-1,
                 loop == LoopType::PingPong ? tween::LoopType::PingPong : tween::LoopType::Restart);
}

void UIAutoTransform::OnStarted() {
    if (!tweenTarget) tweenTarget = Owner();
    eng::SceneObject& target = *tweenTarget;
    eng::Transform& transform = target.GetTransform();
    auto& tweener = tween::Tweener::Current();
    if (changePos) {
        if (isLocalPos) {
            // The start is written before the tween is created, because the tween call receives
            // only an end value. Start and end are read in the same space, local or world.
            transform.SetLocalPosition(forceStartPos ? startPos : transform.LocalPosition());
            Shape(tweener.MoveLocal(target, endPos, posTime), posTweenType, posLoopType);
        } else {
            transform.SetPosition(forceStartPos ? startPos : transform.Position());
            Shape(tweener.Move(target, endPos, posTime), posTweenType, posLoopType);
        }
    }
    if (changeEulr) {
        if (isLocalEulr) {
            transform.SetLocalEulerAngles(forceStartEulr ? startEulr
                                                         : transform.LocalEulerAngles());
            Shape(tweener.RotateLocal(target, endEulr, eulrTime), eulrTweenType, eulrLoopType);
        } else {
            transform.SetEulerAngles(forceStartEulr ? startEulr : transform.EulerAngles());
            Shape(tweener.Rotate(target, endEulr, eulrTime), eulrTweenType, eulrLoopType);
        }
    }
    if (changeScale) {
        // Scale has no world variant; it is set as local scale.
        transform.SetLocalScale(forceStartScale ? startScale : transform.LocalScale());
        Shape(tweener.Scale(target, endScale, scaleTime), scaleTweenType, scaleLoopType);
    }
}

}  // namespace kit
