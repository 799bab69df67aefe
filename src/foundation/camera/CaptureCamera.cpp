/*
 * Clones the given camera, points the disabled clone at a render target and draws only when
 * Capture is called. The world can destroy the clone earlier, so each use asks the reference again
 * and tests for null.
 */
#include "foundation/camera/CaptureCamera.h"

#include "engine/SceneObject.h"
#include "engine/gfx/Screen.h"
#include "foundation/camera/CameraUtils.h"

namespace foundation {

CaptureCamera::CaptureCamera() : CaptureCamera(eng::Camera::Main()) {}

// The target takes the screen's size at construction and keeps it if the screen changes later.
CaptureCamera::CaptureCamera(eng::Camera* camera)
    : _camera(CameraUtils::CloneCamera(camera)),
      _texture(
          std::make_shared<eng::RenderTarget>(eng::Screen::Width(), eng::Screen::Height(), 24)) {
    if (eng::Camera* copy = _camera.Get()) {
        copy->SetEnabled(false);
        copy->SetTargetTexture(_texture);
    }
}

CaptureCamera::~CaptureCamera() {
    // Destroys the whole cloned object, not just its camera component.
    if (eng::Camera* copy = _camera.Get()) eng::SceneObject::Destroy(copy->Owner());
    eng::RenderTarget::ReleaseTemporary(_texture);
}

void CaptureCamera::Capture() {
    if (eng::Camera* copy = _camera.Get()) copy->Render();
}

}  // namespace foundation
