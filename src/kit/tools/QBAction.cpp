/*
 * Turns each call into a tween on the current tweener or into a coroutine that steps a value frame
 * by frame. The tween calls return at once and the tweener does the animating, while the
 * coroutines do nothing until a behaviour runs them. The image fade and the camera move write
 * their property themselves, so Stop does not end them. MoveSceneObject combines both ways: it
 * starts tweens, then waits out the same duration on a timer of its own. No state is kept between
 * calls.
 */
#include "kit/tools/QBAction.h"

#include <algorithm>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/core/QuibModuleContainer.h"
#include "platform/tween/Tweener.h"

namespace kit {

namespace {

// Asked for on each call, so no reference to a tweener is held between calls.
tween::Tweener& Tweens() { return tween::Tweener::Current(); }

// The world Euler angles with one of them replaced.
eng::Vector3 WithAngle(const eng::SceneObject& object, tween::Axis axis, float angle) {
    // All three angles are read at the call and become the tween's target, so the other two are
    // held at their present values, not left free. With angles (10, 20, 30), axis Y and angle 90
    // the result is (10, 90, 30).
    eng::Vector3 angles = object.GetTransform().EulerAngles();
    switch (axis) {
        case tween::Axis::X:
            angles.x = angle;
            break;
        case tween::Axis::Y:
            angles.y = angle;
            break;
        case tween::Axis::Z:
            angles.z = angle;
            break;
    }
    return angles;
}

}  // namespace

void QBAction::Stop(eng::SceneObject& object) { Tweens().Cancel(object); }

// The path is taken by value and moved on, so the caller's own vector is not touched by the tween.
void QBAction::Move(eng::SceneObject& object, std::vector<eng::Vector3> path, float duration,
                    tween::Ease ease) {
    Tweens().MoveAlong(object, tween::PathKind::Points, std::move(path), duration).SetEase(ease);
}

void QBAction::Move(eng::SceneObject& object, eng::Vector3 position, float duration,
                    tween::Ease ease) {
    Tweens().Move(object, position, duration).SetEase(ease);
}

void QBAction::MoveX(eng::SceneObject& object, float x, float duration, tween::Ease ease) {
    Tweens().Move(object, tween::Axis::X, x, duration).SetEase(ease);
}

void QBAction::MoveY(eng::SceneObject& object, float y, float duration, tween::Ease ease) {
    Tweens().Move(object, tween::Axis::Y, y, duration).SetEase(ease);
}

void QBAction::MoveZ(eng::SceneObject& object, float z, float duration, tween::Ease ease) {
    Tweens().Move(object, tween::Axis::Z, z, duration).SetEase(ease);
}

void QBAction::MoveLocal(eng::SceneObject& object, eng::Vector3 position, float duration,
                         tween::Ease ease) {
    Tweens().MoveLocal(object, position, duration).SetEase(ease);
}

void QBAction::MoveLocalX(eng::SceneObject& object, float x, float duration, tween::Ease ease) {
    Tweens().MoveLocal(object, tween::Axis::X, x, duration).SetEase(ease);
}

void QBAction::MoveLocalY(eng::SceneObject& object, float y, float duration, tween::Ease ease) {
    Tweens().MoveLocal(object, tween::Axis::Y, y, duration).SetEase(ease);
}

void QBAction::MoveLocalZ(eng::SceneObject& object, float z, float duration, tween::Ease ease) {
    Tweens().MoveLocal(object, tween::Axis::Z, z, duration).SetEase(ease);
}

// The tween is kept in a named variable so the handle itself can be returned after the ease is
// set.
tween::Tween QBAction::ScaleTo(eng::SceneObject& object, eng::Vector3 scale, float duration,
                               tween::Ease ease) {
    tween::Tween started = Tweens().Scale(object, scale, duration);
    started.SetEase(ease);
    return started;
}

void QBAction::ScalePingPongTo(eng::SceneObject& object, eng::Vector3 scale, float duration,
                               tween::Ease ease) {
    // A loop count of -1 repeats without end; PingPong makes every second pass run back to the
    // starting scale.
    Tweens().Scale(object, scale, duration).SetEase(ease).SetLoops(-1, tween::LoopType::PingPong);
}

void QBAction::RotateTo(eng::SceneObject& object, eng::Vector3 angles, float duration,
                        tween::Ease ease) {
    Tweens().Rotate(object, angles, duration).SetEase(ease);
}

void QBAction::RotateToX(eng::SceneObject& object, float angle, float duration, tween::Ease ease) {
    RotateTo(object, WithAngle(object, tween::Axis::X, angle), duration, ease);
}

void QBAction::RotateToY(eng::SceneObject& object, float angle, float duration, tween::Ease ease) {
    RotateTo(object, WithAngle(object, tween::Axis::Y, angle), duration, ease);
}

void QBAction::RotateToZ(eng::SceneObject& object, float angle, float duration, tween::Ease ease) {
    RotateTo(object, WithAngle(object, tween::Axis::Z, angle), duration, ease);
}

void QBAction::Color(eng::SceneObject& object, eng::Color color, float duration, tween::Ease ease) {
    // The first match wins: an object with both a UI graphic and a renderer has only the graphic's
    // colour changed.
    if (auto* graphic = object.GetComponent<eng::Graphic>()) {
        Tweens().Color(*graphic, color, duration).SetEase(ease);
    } else if (auto* sprite = object.GetComponent<eng::SpriteRenderer>()) {
        Tweens().Color(*sprite, color, duration).SetEase(ease);
    } else if (auto* renderer = object.GetComponent<eng::Renderer>()) {
        Tweens().Color(*renderer, color, duration).SetEase(ease);
    }
}

eng::Routine QBAction::MoveImageAlpha(eng::Ref<eng::Image> pImg, float pAlpha, float pTime) {
    if (!pImg || pTime < 0) co_return;
    const float target = std::clamp(pAlpha, 0.0f, 1.0f);
    // The whole colour is captured once and written back each frame with a new alpha, so a red,
    // green or blue change made elsewhere during the fade is overwritten.
    const eng::Color start = pImg->color;
    float t = 0;
    while (t < 1) {
        // The image may be gone after a yield, so the reference is tested again before each write.
        if (!pImg) co_return;
        // A zero time is a jump to the target, not a division by zero.
        t = pTime > 0 ? std::min(t + eng::Time::UnscaledFrameTime() / pTime, 1.0f) : 1.0f;
        // The alpha is computed from the start value, not from the last frame's, so rounding does
        // not build up. From alpha 1 to 0 over 2 seconds, a first frame of 0.5 seconds gives t =
        // 0.25 and alpha 0.75.
        eng::Color color = start;
        color.a = start.a + (target - start.a) * t;
        pImg->color = color;
        co_yield eng::EndOfFrame{};
    }
}

eng::Routine QBAction::MoveCameraRectX(eng::Ref<eng::Camera> pCamera, float pValue, float pTime) {
    if (!pCamera) co_return;
    // This copy is written back whole each frame, so y, width and height stay as they were at the
    // start even if something else sets them meanwhile.
    eng::Rect rect = pCamera->rect;
    const float startX = rect.x;
    // Handled apart because the loop below divides by the time.
    if (pTime <= 0) {
        rect.x = pValue;
        pCamera->rect = rect;
        co_return;
    }
    // Progress comes from the game time elapsed since here, so the move slows or halts with the
    // game clock. The first pass has t = 0 and writes the start value again. From 0 to -0.5 over 2
    // seconds, x is -0.25 after 1 second.
    const float startTime = eng::Time::GameTime();
    while (pCamera) {
        const float t = std::min((eng::Time::GameTime() - startTime) / pTime, 1.0f);
        rect.x = startX + (pValue - startX) * t;
        pCamera->rect = rect;
        // Tested after the write, so the end value is set before the routine finishes.
        if (t >= 1) co_return;
        co_yield eng::EndOfFrame{};
    }
}

void QBAction::MoveCameraRectXByPixels(eng::Camera* pCamera, float pPixels, float pTime,
                                       bool pMoveLeft) {
    QuibModuleContainer* controller = QuibMainHolder::Controller();
    if (!pCamera || !controller) return;
    // The width the screen would have at a height of 768 with its aspect ratio kept. A 2048 x 1536
    // screen gives 1024, so 256 pixels become 0.25, or -0.25 when moving left.
    const float scaledWidth = static_cast<float>(eng::Screen::Width()) * 768.0f /
                              static_cast<float>(eng::Screen::Height());
    float value = pPixels / scaledWidth;
    if (pMoveLeft) value = -value;
    // The functions here are static and have no behaviour of their own, so the controller runs the
    // routine.
    controller->StartRoutine(MoveCameraRectX(pCamera, value, pTime));
}

eng::Routine QBAction::MoveSceneObject(eng::Ref<eng::SceneObject> obj, eng::Vector3 pos,
                                       eng::Vector3 eulerAngles, float time, tween::Ease easeType,
                                       std::function<void()> onComplete) {
    // Without an object only the tweens are left out; the wait and the callback still happen, so a
    // caller's sequence goes on.
    if (obj) {
        Move(*obj, pos, time, easeType);
        RotateTo(*obj, eulerAngles, time, easeType);
    }
    // The wait is a timer and does not watch the tweens, so cancelling them with Stop neither
    // shortens it nor holds back the callback.
    co_yield eng::Seconds{time};
    if (onComplete) onComplete();
}

// An ordinary function, not a coroutine: it passes plain values to the overload above, so the
// returned routine holds no reference to the followed transform.
eng::Routine QBAction::MoveSceneObject(eng::Ref<eng::SceneObject> obj,
                                       const eng::Transform& followTrans, float time,
                                       tween::Ease easeType, std::function<void()> onComplete) {
    // Read now: the routine may be started later, and the followed object may move meanwhile.
    return MoveSceneObject(std::move(obj), followTrans.Position(), followTrans.EulerAngles(), time,
                           easeType, std::move(onComplete));
}

eng::Routine QBAction::MoveSceneObject(eng::Ref<eng::SceneObject> obj, eng::Vector3 pos,
                                       float time) {
    // Unlike the overloads above, this one tweens the local position and leaves the rotation
    // alone.
    if (obj) MoveLocal(*obj, pos, time, tween::Ease::Linear);
    co_yield eng::Seconds{time};
}

}  // namespace kit
