/*
 * Turns world points into clip-space triangles and collects them, with the textures they sample,
 * for one draw into a render target. A Projection is made from a camera or from a pixel size; Read
 * and the Sample functions turn materials and assets into samplers, callers add states and
 * triangles to the list, and Draw rasterizes it last. Samplers, converted pixels and composed
 * pictures sit in deques because emplace_back on a deque never moves earlier elements, so the
 * pointers handed out stay good for as long as the pass lives.
 */
#include "engine/render/RenderPass.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <set>

#include "engine/Console.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/CharacterShader.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"

namespace eng {

namespace {

bool Finite(float value) { return std::isfinite(value); }

// Owners whose texture was found wanting, each warned once for the run. Assets are held weakly,
// objects by their instance id, so that a new owner never passes for an old one.
bool FirstWarning(const Asset& owner) {
    // owner_less orders by control block, which a weak pointer keeps allocated after the asset has
    // died, so a dead entry keeps its place and its address is not reused.
    static std::set<std::weak_ptr<const Asset>, std::owner_less<>> warned;
    return warned.insert(owner.weak_from_this()).second;
}

bool FirstWarning(const Object& owner) {
    static std::set<int> warned;
    return warned.insert(owner.InstanceId()).second;
}

}  // namespace

std::optional<Projection> Projection::Of(const Camera& camera) {
    const float aspect = camera.Aspect();
    Projection p;
    p.eye = camera.GetTransform().Position();
    p.toView = camera.GetTransform().Rotation().Inverse();
    p.orthographic = camera.orthographic;
    p.nearPlane = camera.nearClipPlane;
    p.farPlane = camera.farClipPlane;
    // Every scale below is a division, so it is computed only once the checks have passed; a bad
    // value ends in the warning instead of infinities in the vertices.
    bool usable = Finite(aspect) && aspect > 0 && Finite(p.nearPlane) && Finite(p.farPlane) &&
                  p.farPlane > p.nearPlane;
    if (camera.orthographic) {
        const float size = camera.orthographicSize;
        usable = usable && Finite(size) && size != 0;
        // The size is half the view's height: with size 5 and aspect 2, scaleY is 0.2 and scaleX
        // 0.1, so a point 10 units to the right reaches clip x 1. A negative size is accepted and
        // turns the picture over on both axes.
        if (usable) {
            p.scaleX = 1 / (size * aspect);
            p.scaleY = 1 / size;
        }
    } else {
        const float fov = camera.fieldOfView;
        // The near plane must lie in front of the eye here, since ViewToClip puts view z into w
        // and the later division needs it above zero.
        usable = usable && Finite(fov) && fov > 0 && fov < 180 && p.nearPlane > 0;
        if (usable) {
            // The field of view is the full vertical angle in degrees. At 90 the half-angle's
            // tangent is 1, giving scaleY 1 and, with aspect 2, scaleX 0.5.
            const float tanHalf = std::tan(fov * 0.5f * std::numbers::pi_v<float> / 180);
            p.scaleX = 1 / (tanHalf * aspect);
            p.scaleY = 1 / tanHalf;
        }
    }
    if (!usable) {
        Console::LogWarning("Camera '" + camera.Owner()->Name() +
                            "': its field of view, size, aspect or clip planes make no view; "
                            "nothing drawn");
        return std::nullopt;
    }
    return p;
}

Projection Projection::Pixels(int width, int height) {
    Projection p;
    // With the eye at the centre, pixel 0 maps to clip -1 and pixel `width` to 1: for width 800, x
    // 800 is 400 from the eye, times 2/800.
    p.eye = {static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f, 0};
    p.orthographic = true;
    p.scaleX = 2.0f / static_cast<float>(width);
    p.scaleY = 2.0f / static_cast<float>(height);
    p.nearPlane = -1e4f;
    p.farPlane = 1e4f;
    return p;
}

// Depth runs from 0 at the near plane to 1 at the far plane after division by w. In perspective, z
// equal to farPlane gives a clip z of farPlane, the same as w; the orthographic form is already
// divided and has w 1.
Vector4 Projection::ViewToClip(Vector3 view) const {
    if (orthographic) {
        return {view.x * scaleX, view.y * scaleY, (view.z - nearPlane) / (farPlane - nearPlane), 1};
    }
    return {view.x * scaleX, view.y * scaleY,
            (view.z - nearPlane) * farPlane / (farPlane - nearPlane), view.z};
}

// Only the clip is cut to the target's bounds. The viewport is kept whole, because cutting it
// would squeeze the picture instead of cropping it.
RenderPass::RenderPass(RenderTarget& target, Rect viewport, PixelRect clip, Projection projection)
    : target_(target),
      viewport_(viewport),
      clip_(clip.Intersect({0, 0, target.Width(), target.Height()})),
      projection_(projection),
      list_(viewport) {}

Vector2 RenderPass::ToPixels(Vector3 world) const {
    const Vector4 clip = projection_.ViewToClip(projection_.ToView(world));
    const float w = clip.w != 0 ? clip.w : 1e-6f;
    return {viewport_.x + (clip.x / w * 0.5f + 0.5f) * viewport_.width,
            viewport_.y + (clip.y / w * 0.5f + 0.5f) * viewport_.height};
}

Look RenderPass::Read(const Material* material) {
    Look look;
    if (!material) return look;
    look.queue = material->RenderQueue();
    // "_Color" wins when a material has both properties.
    look.tint = material->HasProperty("_Color")       ? material->GetColor("_Color")
                : material->HasProperty("_TintColor") ? material->GetColor("_TintColor")
                                                      : Color::White();
    // A material without this property stays untextured and silent; one that has it but holds no
    // usable texture gets the warning from Sample.
    if (material->HasProperty("_MainTex")) {
        std::shared_ptr<Asset> texture = material->GetTexture("_MainTex");
        const Shader* shader = material->GetShader().get();
        if (shader && shader->Model() == ShaderModel::Character) {
            // When no picture comes back, the plain main texture is used. Otherwise the pass keeps
            // a share in the picture, as the local pointer ends before the triangles are drawn.
            if (auto picture = CharacterShader::Picture(*material))
                texture = pictures_.emplace_back(std::move(picture));
        }
        look.texture = Sample(texture, *material, "Material '" + material->Name() + "'");
        look.offset = material->GetTextureOffset("_MainTex");
        look.scale = material->GetTextureScale("_MainTex");
    }
    return look;
}

const TextureSampler* RenderPass::Sample(const std::shared_ptr<Asset>& texture, const Asset& owner,
                                         const std::string& ownerName) {
    // The check is passed as a function because calling it records the owner: it may run only once
    // the texture has really failed, or a later failure would go unreported.
    return SampleFor(
        texture, [&owner] { return FirstWarning(owner); }, ownerName);
}

const TextureSampler* RenderPass::Sample(const std::shared_ptr<Asset>& texture, const Object& owner,
                                         const std::string& ownerName) {
    return SampleFor(
        texture, [&owner] { return FirstWarning(owner); }, ownerName);
}

const TextureSampler* RenderPass::SampleSprite(const std::shared_ptr<Asset>& texture,
                                               const Object& owner, const std::string& ownerName) {
    return SampleFor(
        texture, [&owner] { return FirstWarning(owner); }, ownerName, true);
}

const TextureSampler* RenderPass::SampleFor(const std::shared_ptr<Asset>& texture,
                                            const std::function<bool()>& firstWarning,
                                            const std::string& ownerName, bool clamped) {
    // A texture that code may no longer read still holds its picture for drawing, as one handed
    // to the graphics card does.
    if (const auto* picture = dynamic_cast<const Texture2D*>(texture.get())) {
        const bool repeat = !clamped && picture->wrapMode == TextureWrapMode::Repeat;
        return &samplers_.emplace_back(TextureSampler::Of(
            picture->Rgba(), picture->Width(), picture->Height(), repeat, picture->Mipmaps()));
    }
    if (auto* drawn = dynamic_cast<RenderTarget*>(texture.get()); drawn && !drawn->IsReleased()) {
        // Cameras drawing into it draw their pending frame first (a render marks its target
        // before it draws, so a target seen in its own picture shows its last frame).
        drawn->Resolve();
        const size_t count = static_cast<size_t>(drawn->Width()) * drawn->Height();
        const Color32* held = drawn->Bytes();
        // Another target stays as it is while this pass draws; this pass's own would change
        // under the draw, so its last frame is copied.
        if (held && drawn != &target_) {
            return &samplers_.emplace_back(
                TextureSampler::Of(reinterpret_cast<const std::uint8_t*>(held), drawn->Width(),
                                   drawn->Height(), false));
        }
        // The sampler made below reads from this buffer, so it belongs to the pass and must not be
        // resized afterwards.
        std::vector<std::uint8_t>& bytes = converted_.emplace_back(count * 4);
        if (held) {
            std::memcpy(bytes.data(), held, count * 4);
        } else {
            // Without a byte array the pixels are fetched singly and packed row by row, four bytes
            // each: in a target 100 wide, pixel (3, 2) starts at byte 812.
            for (int y = 0; y < drawn->Height(); ++y) {
                for (int x = 0; x < drawn->Width(); ++x) {
                    const Color32 c = drawn->Pixel32(x, y);
                    std::memcpy(bytes.data() + (static_cast<size_t>(y) * drawn->Width() + x) * 4,
                                &c, 4);
                }
            }
        }
        return &samplers_.emplace_back(
            TextureSampler::Of(bytes.data(), drawn->Width(), drawn->Height(), false));
    }
    if (firstWarning()) Console::LogWarning(ownerName + ": it has no texture to draw; drawn white");
    return nullptr;
}

void RenderPass::WarnOnce(const Object& owner, const std::string& warning) {
    static std::set<std::pair<int, std::string>> warned;
    // The key is the object together with the text, so a second, different warning about the same
    // object is still logged.
    if (warned.emplace(owner.InstanceId(), warning).second) Console::LogWarning(warning);
}

void RenderPass::Draw(bool useDepth) {
    // Nothing to draw leaves a one-colour target so.
    if (list_.TriangleCount() == 0) return;
    // Triangles that write no depth, over a target whose depth is all far, pass every test: they
    // draw without one, and a screen of sprites and canvases costs no depth buffer.
    const bool depth = useDepth && (list_.WritesDepth() || target_.HasDepthBuffer());
    list_.Draw(target_.Surface(depth));
}

}  // namespace eng
