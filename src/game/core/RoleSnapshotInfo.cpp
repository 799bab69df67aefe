/*
 * Poses a character on its own layer, frames it with a camera and captures a centred strip of the
 * camera's view as a texture. Snapshot runs the steps in a fixed order: camera and role are
 * prepared first, since CaptureTexture reads the state they leave. Neither the camera nor the role
 * is put back afterwards.
 */
#include "game/core/RoleSnapshotInfo.h"

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "game/core/GameTramsformLayerExtensions.h"
#include "kit/base/QuibAnimationExtensions.h"
#include "kit/shots/QuibShot.h"

namespace game {

std::shared_ptr<eng::Texture2D> RoleSnapshotInfo::Snapshot(eng::Camera& camera,
                                                           eng::SceneObject& roleObject) {
    ApplyCamera(camera);
    ApplyRole(roleObject);
    return CaptureTexture(camera);
}

void RoleSnapshotInfo::ApplyCamera(eng::Camera& camera) const {
    eng::Transform& transform = camera.Owner()->GetTransform();
    transform.SetPosition(_cameraPos);
    transform.SetEulerAngles(_cameraEulerAngles);
    camera.clearFlags = eng::CameraClearFlags::SolidColor;
    camera.backgroundColor = _cameraBgColor;
    camera.fieldOfView = _cameraFOV;
    // The layer's number becomes a single mask bit, so the camera draws this layer alone; the
    // lights below the camera gain the bit and keep their other layers.
    const int layerBit = 1 << static_cast<int>(_cameraCullingLayer);
    camera.cullingMask = layerBit;
    for (eng::Light* light : camera.Owner()->GetComponentsInChildren<eng::Light>())
        light->cullingMask |= layerBit;
}

void RoleSnapshotInfo::ApplyRole(eng::SceneObject& roleObject) const {
    if (roleObject.Layer() != static_cast<int>(_cameraCullingLayer))
        GameTramsformLayerExtensions::SetSelfAndChildLayer(roleObject.GetTransform(),
                                                           _cameraCullingLayer);
    // Without a pose controller the character keeps its own controller and pose.
    if (!_animatorController) return;
    if (auto* animator = roleObject.GetComponentInChildren<eng::Animator>()) {
        animator->SetController(_animatorController);
        kit::QuibAnimationExtensions::Sample(*animator, _sampleTime, _sampleStateName,
                                             _sampleNormalized);
    }
}

eng::Rect RoleSnapshotInfo::CaptureRect(const eng::Camera& camera) const {
    // With a 314x556 texture and a 1280x720 camera the width is 314 * 720 / 556, about 406.6, and
    // the strip starts at about x 436.7.
    const auto height = static_cast<float>(camera.PixelHeight());
    const float width = _textureSize.x * height / _textureSize.y;
    return {(static_cast<float>(camera.PixelWidth()) - width) / 2, 0, width, height};
}

std::shared_ptr<eng::Texture2D> RoleSnapshotInfo::CaptureTexture(eng::Camera& camera) const {
    const eng::Rect rect = CaptureRect(camera);
    // A camera without height would make the scale below divide by zero.
    if (rect.height <= 0) return nullptr;
    // The scale brings the strip to the texture's height: 556 / 720 is about 0.77.
    return kit::QuibShot::CaptureScreen(rect, &camera, _textureSize.y / rect.height,
                                        eng::TextureFormat::ARGB32, 1, false);
}

}  // namespace game
