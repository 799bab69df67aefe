#pragma once
// One drawing into a render target: a view (how world points reach clip space), the triangles
// collected in drawing order, and the textures they sample, held for the pass. Materials are read
// here: "_MainTex" with its offset and scale and the texture's wrap mode, times "_Color" (or
// "_TintColor"); for the "Character" shader, the picture its make-up layers and hair tint make of
// "_MainTex" (CharacterShader) in its place. A texture that is missing (or a released render
// target) draws white, warned once per material; one that code may no longer read still draws its
// picture.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/gfx/Rasterizer.h"

namespace eng {

class Asset;
class Camera;
class Material;
class Object;
class RenderTarget;

// World points to clip space: a rigid move into the view, then a perspective or orthographic
// projection.
struct Projection {
    Vector3 eye;
    Quaternion toView;
    bool orthographic = false;
    float scaleX = 1, scaleY = 1;
    float nearPlane = 0.3f, farPlane = 1000;

    // The camera's view, or nothing (with one warning naming the camera) when its field of view,
    // size, aspect or planes cannot make one.
    static std::optional<Projection> Of(const Camera& camera);
    // Screen pixels (z 0) over a target of this size, as overlay canvases draw.
    static Projection Pixels(int width, int height);

    Vector3 ToView(Vector3 world) const { return toView * (world - eye); }
    Vector4 ViewToClip(Vector3 view) const;
};

// A material read for drawing.
struct Look {
    const TextureSampler* texture = nullptr;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
    Color tint = Color::White();
    int queue = 2000;
};

class RenderPass {
public:
    // `viewport`: the target's pixels that clip space spans; nothing is drawn outside `clip`.
    RenderPass(RenderTarget& target, Rect viewport, PixelRect clip, Projection projection);

    const Projection& View() const { return projection_; }
    // Where a world point lands in the target, in pixels.
    Vector2 ToPixels(Vector3 world) const;
    PixelRect Clip() const { return clip_; }
    DrawList& Triangles() { return list_; }

    // The material's texture, tint and queue; a null material is white, untextured, queue 2000.
    Look Read(const Material* material);
    // A sampler for a Texture2D (by its wrap mode) or RenderTarget (clamped); null (after the
    // warning, once per owner for the run) for one that is missing or released.
    const TextureSampler* Sample(const std::shared_ptr<Asset>& texture, const Asset& owner,
                                 const std::string& ownerName);
    const TextureSampler* Sample(const std::shared_ptr<Asset>& texture, const Object& owner,
                                 const std::string& ownerName);
    // A sprite's texture: clamped whatever its wrap mode, since a sprite shows a rectangle of it
    // and its far side must not bleed into its edges.
    const TextureSampler* SampleSprite(const std::shared_ptr<Asset>& texture, const Object& owner,
                                       const std::string& ownerName);

    // Logs the warning about the object the first time it is given for that object in the run,
    // so that a fault seen in every picture is reported once.
    static void WarnOnce(const Object& owner, const std::string& warning);

    // Draws the collected triangles; with `useDepth` they test (and write) the target's depth.
    void Draw(bool useDepth);

private:
    // `firstWarning` says whether the owner is warned for the first time.
    const TextureSampler* SampleFor(const std::shared_ptr<Asset>& texture,
                                    const std::function<bool()>& firstWarning,
                                    const std::string& ownerName, bool clamped = false);

    RenderTarget& target_;
    Rect viewport_;
    PixelRect clip_;
    Projection projection_;
    DrawList list_;
    std::deque<TextureSampler> samplers_;
    std::deque<std::vector<std::uint8_t>> converted_;
    // Drawn in place of materials' main textures; held until the pass has drawn from them.
    std::deque<std::shared_ptr<Asset>> pictures_;
};

}  // namespace eng
