#pragma once
// One layer of make-up paint: a colour per texel of the painted texture, all transparent at the
// start. Layers with higher ids lie on top.
#include <vector>

#include "engine/Geometry.h"

namespace role {

class QuibMakeupCanvasLayer {
public:
    QuibMakeupCanvasLayer(int layerId, int pixelCount);

    // Every pixel transparent black again.
    void Reset();
    // Transparent pixels for a texture of another size.
    void Reset(int pixelCount);

    int LayerId;
    std::vector<eng::Color32> LayerPixels;
};

}  // namespace role
