#pragma once
// Immediate-mode drawing over the screen, from DrawOverlay hooks: a texture stretched over a
// screen rectangle (pixels, origin at the bottom left), tinted by the current colour, at the
// current depth (lower depths lie on top). Headless, each draw is recorded; the record of a frame
// is cleared when its overlay pass begins and can be read until the next one.
//
//   Overlay::SetDepth(0);
//   Overlay::SetColor({0, 0, 0, opacity});
//   Overlay::DrawTexture({0, 0, float(Screen::Width()), float(Screen::Height())}, texture);
#include <memory>
#include <vector>

#include "engine/Asset.h"
#include "engine/Geometry.h"

namespace eng {

struct OverlayDraw {
    Rect rect;
    std::shared_ptr<Asset> texture;  // a Texture2D or a RenderTarget
    Color color;
    int depth = 0;
};

class Overlay {
public:
    static Color GetColor() { return color_; }
    static void SetColor(Color color) { color_ = color; }
    static int Depth() { return depth_; }
    static void SetDepth(int depth) { depth_ = depth; }
    // A null texture draws nothing.
    static void DrawTexture(Rect rect, std::shared_ptr<Asset> texture);
    // What the last overlay pass drew, in drawing order.
    static const std::vector<OverlayDraw>& Drawn() { return drawn_; }

    // The engine's frame: clears the record before the pass.
    static void BeginPass() { drawn_.clear(); }
    // A new engine: white, depth 0, nothing drawn.
    static void Reset();

private:
    static inline Color color_ = Color::White();
    static inline int depth_ = 0;
    static inline std::vector<OverlayDraw> drawn_;
};

}  // namespace eng
