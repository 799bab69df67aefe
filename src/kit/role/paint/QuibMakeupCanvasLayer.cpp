/*
 * Fills a layer with zeroed colours; the constructor and both resets share one assign, which also
 * sets the pixel count.
 */
#include "kit/role/paint/QuibMakeupCanvasLayer.h"

namespace role {

QuibMakeupCanvasLayer::QuibMakeupCanvasLayer(int layerId, int pixelCount) : LayerId(layerId) {
    Reset(pixelCount);
}

void QuibMakeupCanvasLayer::Reset() { Reset(static_cast<int>(LayerPixels.size())); }

void QuibMakeupCanvasLayer::Reset(int pixelCount) {
    LayerPixels.assign(static_cast<std::size_t>(pixelCount), eng::Color32{});
}

}  // namespace role
