#pragma once
// A camera taken to a pose node of the stage: its world position and rotation, at once or as a
// glide of position and Euler angles together.
#include "engine/SceneObject.h"
#include "platform/tween/Ease.h"

namespace game {

class CameraPose {
public:
    static void Place(eng::SceneObject& camera, const eng::SceneObject& pose);
    static void Glide(eng::SceneObject& camera, const eng::SceneObject& pose, float seconds,
                      tween::Ease ease);
};

}  // namespace game
