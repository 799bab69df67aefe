#pragma once
// Draws canvases into a render pass: for each active UI object under a canvas, in hierarchy order,
// its image (sprite or texture, colour, fill of a filled image), raw image or text, faded by the
// canvas groups above it and clipped by the masks above it: each mask to its rect as it lands on
// the target (turned with it), nested ones to where they overlap. A scroll view clips its content
// to itself as a mask would. UI tests the scene's depth but writes none, so elements at one depth
// all show, later ones over earlier ones.
//
// Text draws its layout (engine/text/TextLayout.h), the one its preferred sizes are measured by,
// with glyphs rasterised at the pixel size its font size spans on the target.
#include <vector>

namespace eng {

class Camera;
class Canvas;
class RenderPass;

class UiPainter {
public:
    // The camera canvases naming the camera and the world canvases it sees, back-most first; the
    // scene drawer places them among its transparent items.
    static std::vector<Canvas*> CameraCanvases(const Camera& camera);
    // Overlay canvases (and camera canvases that have no camera), drawn over the screen in screen
    // pixels.
    static void PaintOverlayCanvases(RenderPass& pass);
    static void PaintCanvas(Canvas& canvas, RenderPass& pass);
};

}  // namespace eng
