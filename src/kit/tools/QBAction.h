#pragma once
// One-line tweens for kit code, and routines that animate across frames. Every duration is in
// seconds of game time unless said otherwise; earlier tweens on the object keep running unless
// Stop cancels them. The routines are returned unstarted (start them on a behaviour), except
// MoveCameraRectXByPixels, which starts its own on the main controller.
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace eng {
class Camera;
class Image;
class SceneObject;
class Transform;
}  // namespace eng

namespace kit {

class QBAction {
public:
    // Cancels every tween running on the object.
    static void Stop(eng::SceneObject& object);

    // World position, along straight pieces through the points.
    static void Move(eng::SceneObject& object, std::vector<eng::Vector3> path, float duration,
                     tween::Ease ease);
    static void Move(eng::SceneObject& object, eng::Vector3 position, float duration,
                     tween::Ease ease);
    static void MoveX(eng::SceneObject& object, float x, float duration, tween::Ease ease);
    static void MoveY(eng::SceneObject& object, float y, float duration, tween::Ease ease);
    static void MoveZ(eng::SceneObject& object, float z, float duration, tween::Ease ease);
    static void MoveLocal(eng::SceneObject& object, eng::Vector3 position, float duration,
                          tween::Ease ease);
    static void MoveLocalX(eng::SceneObject& object, float x, float duration, tween::Ease ease);
    static void MoveLocalY(eng::SceneObject& object, float y, float duration, tween::Ease ease);
    static void MoveLocalZ(eng::SceneObject& object, float z, float duration, tween::Ease ease);

    // Local scale; the tween is given back for further options.
    static tween::Tween ScaleTo(eng::SceneObject& object, eng::Vector3 scale, float duration,
                                tween::Ease ease);
    // Local scale there and back again, until Stop or the object's end.
    static void ScalePingPongTo(eng::SceneObject& object, eng::Vector3 scale, float duration,
                                tween::Ease ease);

    // World rotation to the Euler angles (degrees); the one-angle forms keep the other two.
    static void RotateTo(eng::SceneObject& object, eng::Vector3 angles, float duration,
                         tween::Ease ease);
    static void RotateToX(eng::SceneObject& object, float angle, float duration, tween::Ease ease);
    static void RotateToY(eng::SceneObject& object, float angle, float duration, tween::Ease ease);
    static void RotateToZ(eng::SceneObject& object, float angle, float duration, tween::Ease ease);

    // The colour of the object's UI graphic, else of its sprite, else of its renderer's
    // material; nothing when it has none of them.
    static void Color(eng::SceneObject& object, eng::Color color, float duration, tween::Ease ease);

    // Fades the image's alpha to `pAlpha` (clamped to 0..1) over `pTime` seconds of unscaled
    // time, so it runs at full speed while the game is slowed or paused. `pTime` 0 sets the
    // alpha at once; below 0, or without an image, nothing happens.
    static eng::Routine MoveImageAlpha(eng::Ref<eng::Image> pImg, float pAlpha, float pTime);
    // Moves the x of the camera's viewport rectangle to `pValue` over `pTime` (at once for 0 or
    // less); the last frame sets exactly `pValue`.
    static eng::Routine MoveCameraRectX(eng::Ref<eng::Camera> pCamera, float pValue, float pTime);
    // MoveCameraRectX to `pPixels` of a screen scaled to 768 pixels high, as a viewport fraction
    // (negated when moving left). The value is the new x, not an offset; started on the main
    // controller, nothing without it or without a camera.
    static void MoveCameraRectXByPixels(eng::Camera* pCamera, float pPixels, float pTime,
                                        bool pMoveLeft);

    // World position and rotation over `time`, then `onComplete` (when given) after `time`.
    static eng::Routine MoveSceneObject(eng::Ref<eng::SceneObject> obj, eng::Vector3 pos,
                                        eng::Vector3 eulerAngles, float time, tween::Ease easeType,
                                        std::function<void()> onComplete);
    // The same toward where `followTrans` is at the call.
    static eng::Routine MoveSceneObject(eng::Ref<eng::SceneObject> obj,
                                        const eng::Transform& followTrans, float time,
                                        tween::Ease easeType, std::function<void()> onComplete);
    // The local position, linear, then a wait of `time`; no callback.
    static eng::Routine MoveSceneObject(eng::Ref<eng::SceneObject> obj, eng::Vector3 pos,
                                        float time);
};

}  // namespace kit
