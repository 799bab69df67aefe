#pragma once
// Renders one camera into a temporary render target and reads a rectangle of it back into a new
// texture, at a scale, texture format and anti-aliasing; with fixAlpha it renders twice (over
// black and over white) to recover a transparent background. Rectangles are in the camera's
// pixels before scaling; one reaching outside the target is clipped to it. The camera's target
// and the active target are restored and the temporary target released on every path.
#include <memory>

#include "engine/Geometry.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Texture2D.h"

namespace eng {
class Camera;
class SceneObject;
}  // namespace eng

namespace kit {

class QuibShot {
public:
    // A new texture, or null (logged) without a camera (null means the main camera), for a
    // format it cannot render to, or when nothing of the rectangle lies on the target.
    static std::shared_ptr<eng::Texture2D> CaptureScreen(eng::Rect captureRect, eng::Camera* camera,
                                                         float scaleFactor,
                                                         eng::TextureFormat format,
                                                         int antiAliasing, bool fixAlpha);
    // A temporary target of the camera's pixel size times the scale; scales and rounds the
    // rectangle to match. Null (logged) for a texture format without a render-target format.
    static std::shared_ptr<eng::RenderTarget> RetainRenderTexture(eng::Rect& captureRect,
                                                                  const eng::Camera& camera,
                                                                  float scaleFactor,
                                                                  eng::TextureFormat textureFormat,
                                                                  int antiAliasing);
    static void ReleaseRenderTexture(const std::shared_ptr<eng::RenderTarget>& renderTexture);
    // Renders the camera once and reads the rectangle (clipped to the active target) into a new
    // texture of that size; null when nothing of it lies on the target.
    static std::shared_ptr<eng::Texture2D> CaptureRectTexture(eng::Rect captureRect,
                                                              eng::Camera& camera,
                                                              eng::TextureFormat format);
    // Captures over black and over white and recovers the alpha from the two.
    static std::shared_ptr<eng::Texture2D> CaptureRectFixAlphaTexture(eng::Rect captureRect,
                                                                      eng::Camera& camera,
                                                                      eng::TextureFormat format);
    // Every pixel of the white capture, from it and the black capture of the same size.
    static void CorrectWhiteBgTextureColors(eng::Texture2D& whiteBgTexture,
                                            const eng::Texture2D& blackBgTexture);
    // One pixel: alpha = black.r + (1 - white.r), colour = black / alpha; a pixel that shows
    // only the background becomes clear white, and a clear black pixel keeps the white colour.
    static void CorrectWhiteBgColor(eng::Color& whiteBgColor, eng::Color blackBgColor);
    // Scene objects go at the end of the frame; textures and targets go with their last holder.
    static void DestroyObject(eng::SceneObject* obj);
};

}  // namespace kit
