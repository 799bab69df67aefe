/*
 * Draws what one camera sees as a single pass. DrawCamera works out the pixel area and the
 * projection, Collect gathers the visible components as sorted items, and an ItemDrawer for each
 * item appends its triangles to the pass's list, which is rasterized once at the end. The order of
 * the items is the order of the triangles, so blending depends on the sort. Install hands
 * DrawCamera to Camera as the function to call.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/render/RenderPass.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

constexpr int kTransparentQueue = 3000;

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// One thing to draw, placed in the drawing order: a renderer, a particle system or a canvas.
struct Item {
    // The pointers are borrowed from the world and the renderers, so an item is good only within
    // the DrawCamera call that collected it.
    Component* component = nullptr;
    const Material* material = nullptr;
    int queue = 2000;
    int sortingOrder = 0;
    // Depth along the view axis, not the straight distance to the eye; a camera canvas gives its
    // plane distance instead.
    float distance = 0;
};

bool Transparent(const Item& item) { return item.queue >= kTransparentQueue; }

// An object's pose from its own space into the camera's view.
struct Pose {
    Vector3 offset;
    Quaternion rotation;
    Vector3 scale;
    // Scale comes first, then rotation, then the offset. For an object 5 ahead of the camera,
    // unrotated and scaled by 2, local (1, 0, 0) becomes (2, 0, 5).
    Vector3 operator()(Vector3 local) const {
        return offset + rotation * Vector3::Scale(scale, local);
    }
    // Joins the object's placement and the view's into one step, so each vertex is rotated once
    // and not first into the world and then into the view.
    static Pose Of(const Transform& t, const Projection& view) {
        return {view.ToView(t.Position()), view.toView * t.Rotation(), t.LossyScale()};
    }
};

// Adds the triangles of one item to the pass. It refers to the pass and the item without owning
// them, so both must outlive it.
class ItemDrawer {
public:
    ItemDrawer(RenderPass& pass, const Item& item) : pass_(pass), item_(item) {
        look_ = pass.Read(item.material);
        // Judged by the item's queue, not the look's, since Collect raises lines and particles to
        // the transparent range whatever their material says. Blended items write no depth, so
        // they do not hide what is drawn after them.
        const bool blend = Transparent(item);
        state_ = pass.Triangles().AddState(
            {look_.texture, blend ? BlendMode::Alpha : BlendMode::Opaque, !blend, pass.Clip()});
    }

    void Draw() {
        Component* c = item_.component;
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(c)) {
            if (!skinned->sharedMesh) return;
            Mesh baked;
            // The pose is baked into a local mesh, leaving the shared one untouched for other
            // renderers that use it.
            skinned->BakeMesh(baked);
            DrawMesh(baked, skinned->GetTransform());
        } else if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(c)) {
            if (meshRenderer->mesh) DrawMesh(*meshRenderer->mesh, meshRenderer->GetTransform());
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
            DrawSprite(*sprite);
        } else if (auto* line = dynamic_cast<LineRenderer*>(c)) {
            DrawLine(*line);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(c)) {
            DrawParticles(*particles);
        } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            // The canvas is given the pass itself; the look and state prepared in the constructor
            // are not used for it.
            UiPainter::PaintCanvas(*canvas, pass_);
        }
    }

private:
    void Warn(const std::string& why) const {
        Console::LogWarning(item_.component->Owner()->Name() + ": " + why + "; nothing drawn");
    }

    // The material's scale is applied before its offset: u 0.5 with scale 2 and offset 0.25
    // samples at 1.25.
    ClipVertex Vertex(Vector3 view, Vector2 uv, Color color) const {
        return {pass_.View().ViewToClip(view),
                {uv.x * look_.scale.x + look_.offset.x, uv.y * look_.scale.y + look_.offset.y},
                color};
    }

    // Corners go round the square from the one at the rectangle's lowest u and v. Both triangles
    // share the diagonal from the first to the third corner and wind the same way.
    void Quad(const std::array<Vector3, 4>& view, Rect uv, Color color) {
        const ClipVertex a = Vertex(view[0], {uv.x, uv.y}, color);
        const ClipVertex b = Vertex(view[1], {uv.XMax(), uv.y}, color);
        const ClipVertex c = Vertex(view[2], {uv.XMax(), uv.YMax()}, color);
        const ClipVertex d = Vertex(view[3], {uv.x, uv.YMax()}, color);
        Add(a, b, c);
        Add(a, c, d);
    }

    bool Add(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c) {
        return pass_.Triangles().AddTriangle(a, b, c, state_);
    }

    void DrawMesh(const Mesh& mesh, const Transform& transform) {
        const std::vector<Vector3>& vertices = mesh.Vertices();
        const std::vector<int>& triangles = mesh.Triangles();
        // All indices are checked before any vertex is read, so a bad mesh adds nothing at all
        // rather than a part of itself.
        for (int index : triangles) {
            if (index < 0 || index >= mesh.VertexCount())
                return Warn("a triangle points past the mesh's vertices");
        }
        const Pose pose = Pose::Of(transform, pass_.View());
        // Coordinates and colours count only when there is one per vertex. Otherwise every vertex
        // takes uv (0, 0), or the plain tint, and the shorter array is never indexed.
        const bool hasUv = mesh.Uv().size() == vertices.size();
        const bool hasColors = mesh.Colors().size() == vertices.size();
        std::vector<ClipVertex> clip(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Color color = hasColors ? Times(look_.tint, mesh.Colors()[i]) : look_.tint;
            clip[i] = Vertex(pose(vertices[i]), hasUv ? mesh.Uv()[i] : Vector2{}, color);
            const Vector4& p = clip[i].position;
            // One test covers all four components, because an infinity or NaN in any of them makes
            // the sum non-finite. Nothing has been added to the list yet, so the whole mesh is
            // dropped.
            if (!std::isfinite(p.x + p.y + p.z + p.w)) return Warn("a vertex is not finite");
        }
        pass_.Triangles().AddTriangles(clip, triangles, state_);
    }

    void DrawSprite(const SpriteRenderer& renderer) {
        const Sprite* sprite = renderer.sprite.get();
        if (!sprite) return;
        // A sprite draws its own texture, whatever its material names.
        look_.texture = pass_.SampleSprite(sprite->Texture(), renderer,
                                           "SpriteRenderer '" + renderer.Owner()->Name() + "'");
        // Replaces the state made in the constructor, which holds the material's texture and may
        // be opaque.
        state_ = pass_.Triangles().AddState({look_.texture, BlendMode::Alpha, false, pass_.Clip()});
        const Rect r = sprite->GetRect();
        const float unit = 1 / sprite->PixelsPerUnit();
        // The pivot is in pixels from the rectangle's corner and becomes the local origin. A 64
        // pixel wide sprite with pivot x 32 at 100 pixels per unit spans -0.32 to 0.32.
        const float x0 = -sprite->Pivot().x * unit, y0 = -sprite->Pivot().y * unit;
        const float x1 = x0 + r.width * unit, y1 = y0 + r.height * unit;
        const Pose pose = Pose::Of(renderer.GetTransform(), pass_.View());
        Rect uv{0, 0, 1, 1};
        if (const Texture2D* texture = sprite->Texture().get()) {
            const float w = static_cast<float>(texture->Width()),
                        h = static_cast<float>(texture->Height());
            // From pixels to fractions of the texture: x 64 and width 64 in a texture 256 wide
            // give u from 0.25 to 0.5. Without a texture the full range stays, and the sprite is
            // drawn white.
            uv = {r.x / w, r.y / h, r.width / w, r.height / h};
        }
        Quad({pose({x0, y0, 0}), pose({x1, y0, 0}), pose({x1, y1, 0}), pose({x0, y1, 0})}, uv,
             Times(look_.tint, renderer.color));
    }

    void DrawLine(const LineRenderer& line) {
        const std::vector<Vector3>& points = line.Positions();
        const Pose pose = Pose::Of(line.GetTransform(), pass_.View());
        const Projection& view = pass_.View();
        // Written as i + 1 < size because size() - 1 would wrap round for an empty line. Fewer
        // than two points draw nothing.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Vector3 p = line.useWorldSpace ? view.ToView(points[i]) : pose(points[i]);
            const Vector3 q = line.useWorldSpace ? view.ToView(points[i + 1]) : pose(points[i + 1]);
            // Broad side to the camera: across the segment and the line of sight.
            const Vector3 sight = view.orthographic ? Vector3{0, 0, 1} : p;
            // In view space the eye is the origin, so in perspective the point itself gives the
            // line of sight.
            const Vector3 across = Normalized(Vector3::Cross(q - p, sight));
            const float count = static_cast<float>(points.size() - 1);
            // Half the width at a point, blended by the point's index and not by length along the
            // line. From 1 to 3 over three points, the middle one is 2 wide, so this returns 1.
            // The loop runs only with two or more points, so count is at least 1.
            const auto width = [&](float at) {
                return (line.startWidth + (line.endWidth - line.startWidth) * at / count) * 0.5f;
            };
            const Vector3 a = across * width(static_cast<float>(i)),
                          b = across * width(static_cast<float>(i + 1));
            // Each segment is a separate quad that shows the whole texture.
            Quad({p - a, q - b, q + b, p + a}, {0, 0, 1, 1}, look_.tint);
        }
    }

    // Each particle a square turned to face the camera, at its position in the system's space.
    void DrawParticles(const ParticleSystem& system) {
        const Pose pose = Pose::Of(system.GetTransform(), pass_.View());
        for (const Particle& particle : system.GetParticles()) {
            const Vector3 centre = pose(particle.position);
            // The system's scale moves the particles' positions but does not change their size.
            const float half = particle.startSize * 0.5f;
            const float turn = particle.rotation * std::numbers::pi_v<float> / 180;
            const Vector3 x{std::cos(turn) * half, std::sin(turn) * half, 0};
            // The second axis is the first turned by a quarter. At size 2 and rotation 90, x is
            // (0, 1) and y is (-1, 0); both lie in the view's own plane, which makes the square
            // face the camera.
            const Vector3 y{-x.y, x.x, 0};
            Quad({centre - x - y, centre + x - y, centre + x + y, centre - x + y}, {0, 0, 1, 1},
                 Times(look_.tint, particle.startColor));
        }
    }

    RenderPass& pass_;
    const Item& item_;
    Look look_;
    int state_ = 0;
};

bool Seen(const Camera& camera, const Behaviour& b) {
    // A layer is a bit of the mask: layer 5 is seen when the bit worth 32 is set. The & 31 keeps
    // the shift within the width of an int.
    return b.IsActiveAndEnabled() && (camera.cullingMask & (1 << (b.Owner()->Layer() & 31))) != 0;
}

std::vector<Item> Collect(const Camera& camera, const Projection& view) {
    std::vector<Item> items;
    World& world = World::Current();
    for (Renderer* renderer : world.FindObjectsOfType<Renderer>()) {
        if (!Seen(camera, *renderer)) continue;
        const Material* material = renderer->SharedMaterial().get();
        Item item{renderer, material, material ? material->RenderQueue() : 2000,
                  renderer->sortingOrder, view.ToView(renderer->GetBounds().center).z};
        const bool blends =
            dynamic_cast<SpriteRenderer*>(renderer) || dynamic_cast<LineRenderer*>(renderer);
        // Raises a lower queue to 3000 and leaves a higher one, such as 3100, alone, so the sort
        // and the blend choice agree.
        if (blends) item.queue = std::max(item.queue, kTransparentQueue);
        items.push_back(item);
    }
    for (ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>()) {
        if (!Seen(camera, *system) || system->GetParticles().empty()) continue;
        // The system's look is that of a renderer on its object, when it has one.
        const Renderer* renderer = system->GetComponent<Renderer>();
        const Material* material = renderer ? renderer->SharedMaterial().get() : nullptr;
        items.push_back({system, material,
                         std::max(material ? material->RenderQueue() : 0, kTransparentQueue),
                         renderer ? renderer->sortingOrder : 0,
                         view.ToView(system->GetTransform().Position()).z});
    }
    // A camera canvas is a transparent item at its plane; a world canvas one where it stands.
    for (Canvas* canvas : UiPainter::CameraCanvases(camera)) {
        const float distance = canvas->renderMode == RenderMode::ScreenSpaceCamera
                                   ? canvas->planeDistance
                                   : view.ToView(canvas->GetTransform().Position()).z;
        items.push_back({canvas, nullptr, kTransparentQueue, canvas->sortingOrder, distance});
    }
    // Queue decides before sorting order, and sorting order before distance; opaque items ignore
    // sorting order. Opaque ones go near to far so that hidden pixels fail the depth test early,
    // transparent ones far to near so that each blends over what lies behind it. Being stable, the
    // sort leaves ties as collected: renderers, then particle systems, then canvases.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (Transparent(a) != Transparent(b)) return !Transparent(a);
        if (a.queue != b.queue) return a.queue < b.queue;
        if (!Transparent(a)) return a.distance < b.distance;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
    return items;
}

}  // namespace

void SceneRenderer::Install() { Camera::SetSceneDrawer(&SceneRenderer::DrawCamera); }

void SceneRenderer::DrawCamera(Camera& camera, RenderTarget& target) {
    const Rect viewport = camera.PixelRect();
    // The edges are rounded, not the size, so neighbouring viewports meet exactly: one ending at
    // 400.5 and one starting there both use 401, with no gap or overlap.
    const PixelRect clip{static_cast<int>(std::lround(viewport.x)),
                         static_cast<int>(std::lround(viewport.y)),
                         static_cast<int>(std::lround(viewport.XMax())),
                         static_cast<int>(std::lround(viewport.YMax()))};
    // Tested before the projection is made, so a camera with no pixels is skipped without a
    // warning.
    if (clip.Empty()) return;
    const std::optional<Projection> view = Projection::Of(camera);
    if (!view) return;
    RenderPass pass(target, viewport, clip, *view);
    // The collected vector lives until the loop ends, which keeps the item each drawer refers to
    // valid.
    for (const Item& item : Collect(camera, *view)) ItemDrawer(pass, item).Draw();
    // Rasterizing waits until every item has been added, while the pass still holds the samplers
    // that the states point to.
    pass.Draw(true);
}

}  // namespace eng
