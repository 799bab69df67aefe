#pragma once
// Pins a world-space background canvas in front of its camera at a chosen distance (kept inside
// the camera's clip planes), sizes it to fill the view and sizes its picture to cover the canvas
// with the picture's proportions, overflowing on one side.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace game {

class SceneBgCanvas : public eng::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_alignOnStart", _alignOnStart);
        v("_bgCanvas", _bgCanvas);
        v("_cameraDistance", _cameraDistance);
        v("_bgContentImage", _bgContentImage);
    }

    float CameraDistance() const { return _cameraDistance; }
    void SetCameraDistance(float distance) { _cameraDistance = distance; }
    // The first image among the children, or null.
    // Owned by the world, as a component under this object; kept as a Ref.
    eng::Image* BgContentImage();

    void Align();
    void OnStarted() override;

private:
    // Owned by the world, as a component of this object; null when it has none.
    eng::Canvas* BgCanvas();

    bool _alignOnStart = true;
    eng::Ref<eng::Canvas> _bgCanvas;
    float _cameraDistance = 10;
    eng::Ref<eng::Image> _bgContentImage;
};

}  // namespace game
