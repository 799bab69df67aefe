#pragma once
// A disabled copy of a camera that renders, on request, into a screen-sized render target of its
// own. The capture camera owns both: when it goes, the copy's object is destroyed and the target
// released.
#include <memory>

#include "engine/Ref.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTarget.h"

namespace foundation {

class CaptureCamera {
public:
    // Of the engine's main camera; with no main camera there is no copy and Capture draws nothing.
    CaptureCamera();
    explicit CaptureCamera(eng::Camera* camera);
    ~CaptureCamera();
    CaptureCamera(const CaptureCamera&) = delete;
    CaptureCamera& operator=(const CaptureCamera&) = delete;

    const std::shared_ptr<eng::RenderTarget>& Texture() const { return _texture; }
    // Owned by the world; null once gone.
    eng::Camera* Camera() const { return _camera.Get(); }
    // Renders the copy once; the texture keeps the picture.
    void Capture();

private:
    eng::Ref<eng::Camera> _camera;
    std::shared_ptr<eng::RenderTarget> _texture;
};

}  // namespace foundation
