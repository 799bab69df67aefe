/*
 * Writes a pose node's world position and rotation to a camera, or starts two tweens towards them
 * with a shared duration and ease. Glide returns at once, so a caller that needs the camera at
 * rest waits out the seconds itself.
 */
#include "game/contest/stage/CameraPose.h"

#include "platform/tween/Tweener.h"

namespace game {

void CameraPose::Place(eng::SceneObject& camera, const eng::SceneObject& pose) {
    camera.GetTransform().SetPosition(pose.GetTransform().Position());
    camera.GetTransform().SetRotation(pose.GetTransform().Rotation());
}

void CameraPose::Glide(eng::SceneObject& camera, const eng::SceneObject& pose, float seconds,
                       tween::Ease ease) {
    auto& tweener = tween::Tweener::Current();
    tweener.Move(camera, pose.GetTransform().Position(), seconds).SetEase(ease);
    tweener.Rotate(camera, pose.GetTransform().EulerAngles(), seconds).SetEase(ease);
}

}  // namespace game
