#pragma once
// Scene values for keeping a camera within a scene's edges (the inputs of
// CameraUtils::FixCameraToBoundries); no code reads them.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"

namespace foundation {

class CameraMovementData : public eng::Behaviour {
public:
    eng::Ref<eng::Camera> contentCamera;
    eng::Ref<eng::SceneObject> cameraTransform;
    bool allowHorizontalMove = false;
    bool allowVerticalMove = false;

    template <class V>
    void Fields(V& v) {
        v("contentCamera", contentCamera);
        v("cameraTransform", cameraTransform);
        v("allowHorizontalMove", allowHorizontalMove);
        v("allowVerticalMove", allowVerticalMove);
    }
};

}  // namespace foundation
