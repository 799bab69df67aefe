#pragma once
// An off-screen picture that cameras render into and textures read back from, rows from the
// bottom. Its pixels keep 8 bits a channel, as colours are stored in ARGB32 (a screen-sized target
// costs 8 MB, not 33); only the half and float formats keep float colours. It keeps its pixels (and
// its depth) between renders. Cameras that have it as their target draw into it every frame;
// headless, that frame is pending and is drawn when the target is read, unless a camera already
// drew into it in the same frame. While every pixel holds one colour (made, released or filled
// whole), it keeps just that one, and the pixels are spread out when a reader needs them; a draw
// spreads them band by band on the draw helpers, as it draws (Surface). Depth set to the far plane
// over the whole target is handed on the same way. A released target frees its buffers at once.
//
//   auto target = RenderTarget::GetTemporary(640, 360, 24);
//   camera->SetTargetTexture(target);
//   camera->Render();
//   RenderTarget::SetActive(target);   // the source of Texture2D::ReadPixels
#include <memory>
#include <vector>

#include "engine/Asset.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/UninitialisedAllocator.h"

namespace eng {

enum class RenderTargetFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, ARGBFloat = 11 };

class RenderTarget : public Asset {
public:
    RenderTarget(int width, int height, int depth,
                 RenderTargetFormat format = RenderTargetFormat::ARGB32, int antiAliasing = 1);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // A target for a short use; hand it back with ReleaseTemporary.
    static std::shared_ptr<RenderTarget> GetTemporary(
        int width, int height, int depth = 0,
        RenderTargetFormat format = RenderTargetFormat::ARGB32, int antiAliasing = 1);
    // Forgets the target: it is no longer the active one, and its pixels are freed.
    static void ReleaseTemporary(const std::shared_ptr<RenderTarget>& target);

    // The read source of Texture2D::ReadPixels; null reads from nothing.
    static const std::shared_ptr<RenderTarget>& Active();
    static void SetActive(std::shared_ptr<RenderTarget> target);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Depth() const { return depth_; }
    RenderTargetFormat Format() const { return format_; }
    int AntiAliasing() const { return antiAliasing_; }
    bool IsReleased() const { return released_; }

    // Fills the pixels of a rectangle, clipped to the target.
    void Fill(int x, int y, int width, int height, Color color);
    // Draws the pending frame of the enabled cameras drawing into the target, in depth order, when
    // no render drew into it this frame.
    void Resolve();
    // A render drew into the target this frame.
    void MarkDrawn();
    // Sets the depth of a rectangle, clipped to the target, to the far plane.
    void ClearDepth(int x, int y, int width, int height);

    // For a draw: the colours and (with `withDepth`) the depth, with the colour or far depth that
    // the surface's rows still owe when the target holds one over all of them. The target then
    // counts its buffers as filled, so the surface must be drawn (DrawList::Draw fills every row).
    RasterSurface Surface(bool withDepth);
    // For the renderer and readers: the colours (one of the two is null, by the format) and the
    // depth, one value a pixel, rows from the bottom.
    Color32* Bytes();
    Color* Floats();
    float* DepthBuffer();
    // The colours of a byte format, one a pixel, rows from the bottom.
    using BytePixels = std::vector<Color32, UninitialisedAllocator<Color32>>;
    // Hands over the colours (a byte format's, spread), for a picture that is read no more here:
    // the target is left clear, without a buffer, and the next draw makes a new one.
    BytePixels TakeBytes();
    // Whether a render made the depth buffer; until one does, all of it is far.
    bool HasDepthBuffer() const { return depthBuffer_ != nullptr; }
    // Frees the depth buffer, for a picture that no later draw tests against: all of it is far
    // again, and the next render that needs depth makes a new one.
    void ReleaseDepth();
    // The colour at a pixel inside the target, as last written (in bytes, for the byte formats).
    Color Pixel(int x, int y) const;
    // The same in bytes, with the engine's conversion for the float formats.
    Color32 Pixel32(int x, int y) const;
    // Pixel32 of `count` pixels along row y from x, all inside the target, into `out`.
    void CopyRow32(int x, int y, int count, Color32* out) const;

private:
    int width_;
    int height_;
    int depth_;
    RenderTargetFormat format_;
    int antiAliasing_;
    bool released_ = false;
    // One of the two holds the pixels, by the format, when they are spread; otherwise empty, or
    // kept (with stale pixels) as room for the next draw while `oneColour_` stands for them all.
    // Made without filling: a draw sets what the one colour stands for band by band.
    BytePixels bytes_;
    std::vector<Color, UninitialisedAllocator<Color>> floats_;
    bool oneColour_ = true;
    Color32 byteColour_;
    Color floatColour_;
    // Made at the first render, as most targets are only filled; while `farDepth_`, every value
    // is the far plane whatever the buffer holds.
    std::unique_ptr<float[]> depthBuffer_;
    bool farDepth_ = false;
    int drawnFrame_ = -1;

    bool HoldsFloats() const;
    size_t PixelCount() const;
    // Every pixel clear, in one colour, and no depth buffer until the next render.
    void Clear();
    // The whole target in one colour, keeping the buffer's room for the next draw.
    void SetOneColour(Color color);
    // Gives the buffers room for every pixel (and depth value, with `withDepth`), without
    // filling what the one colour or far depth stand for.
    void MakeRoom(bool withDepth);
    // Gives each pixel its place, when all hold one colour.
    void Spread();
    // Sets every depth value to the far plane, when `farDepth_` stands for them.
    void SpreadDepth();
};

}  // namespace eng
