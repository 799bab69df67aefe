/*
 * Places a canvas across the camera's view and sizes it, then its picture, from the camera's field
 * of view and pixel proportions. Align does all the work in that order, since the picture's size
 * depends on the canvas size. It runs at start when so set, and has to be called again after the
 * camera or the distance changes.
 */
#include "game/core/common/SceneBgCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/UiRect.h"

namespace game {

namespace {

constexpr float kDegToRad = 0.017453292f;

// The picture covers the whole canvas and keeps its proportions.
eng::Vector2 CoverSize(eng::Vector2 picture, eng::Vector2 canvas) {
    // A 4:3 picture on a 16 by 9 canvas becomes 16 by 12 and overflows in height; a 16:9 picture
    // on a 4 by 3 canvas becomes about 5.33 by 3 and overflows in width.
    if (canvas.x / canvas.y <= picture.x / picture.y) {
        return {canvas.y * picture.x / picture.y, canvas.y};
    }
    return {canvas.x, canvas.x * picture.y / picture.x};
}

}  // namespace

eng::Canvas* SceneBgCanvas::BgCanvas() {
    if (!_bgCanvas) _bgCanvas = GetComponent<eng::Canvas>();
    return _bgCanvas.Get();
}

eng::Image* SceneBgCanvas::BgContentImage() {
    if (!_bgContentImage) _bgContentImage = Owner()->GetComponentInChildren<eng::Image>(true);
    return _bgContentImage.Get();
}

void SceneBgCanvas::OnStarted() {
    if (_alignOnStart) Align();
}

void SceneBgCanvas::Align() {
    eng::Canvas* canvas = BgCanvas();
    eng::Camera* camera = canvas ? canvas->worldCamera.Get() : nullptr;
    if (!camera) return;
    if (canvas->renderMode != eng::RenderMode::WorldSpace) {
        eng::Console::LogError("SceneBgCanvas ONLY support align in world space !");
        return;
    }

    // The clamped value is written back, so CameraDistance() reports the distance really used. The
    // one percent margins keep the canvas off the clip planes themselves.
    _cameraDistance =
        std::clamp(_cameraDistance, camera->nearClipPlane * 1.01f, camera->farClipPlane * 0.99f);
    const eng::Transform& cameraTransform = camera->GetTransform();
    eng::Transform& transform = GetTransform();
    transform.SetPosition(cameraTransform.TransformPoint({0, 0, _cameraDistance}));
    transform.SetRotation(cameraTransform.Rotation());

    eng::UiRect* rect = eng::UiRect::Of(*Owner());
    if (!rect) return;
    // The view's height at that distance: 60 degrees at distance 10 gives about 11.55, and a 1920
    // by 1080 view then about 20.53 in width.
    const float height = 2 * _cameraDistance * std::tan(camera->fieldOfView * kDegToRad / 2);
    const float width = height * static_cast<float>(camera->PixelWidth()) /
                        static_cast<float>(camera->PixelHeight());
    rect->SetSizeDelta({width, height});

    eng::Image* image = BgContentImage();
    eng::UiRect* imageRect = image ? eng::UiRect::Of(*image->Owner()) : nullptr;
    if (!imageRect) return;
    // Without a sprite the picture counts as square.
    eng::Vector2 picture{1, 1};
    if (image->sprite) {
        const eng::Rect pixels = image->sprite->GetRect();
        picture = {pixels.width, pixels.height};
    }
    imageRect->SetSizeDelta(CoverSize(picture, {width, height}));
}

}  // namespace game
