#include "engine/render/UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/RenderPass.h"
#include "engine/text/FontSet.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiRect.h"

namespace eng {

namespace {

// One axis of a sliced or tiled image: where it starts and how long it is, its two borders and
// the middle's tile (canvas units), and the sprite's texture coordinates with its borders' share.
struct Axis {
    float start, length, low, high, tile;
    float uv0, uv1, uvLow, uvHigh;
    bool tiled;
};

// A piece of an axis and the texture coordinates it shows.
struct Span {
    float from, to, uvFrom, uvTo;
};

// At most this many tiles along an axis; smaller tiles grow to fit, so that a tiny tile cannot
// make millions of quads.
constexpr float kMaxTiles = 256;

// The low border, the middle (in tiles, when tiled) and the high border; borders longer than the
// axis together shrink in proportion.
std::vector<Span> Spans(Axis a) {
    std::vector<Span> spans;
    if (!(a.length > 0)) return spans;
    if (a.low + a.high > a.length) {
        const float scale = a.length / (a.low + a.high);
        a.low *= scale;
        a.high *= scale;
    }
    const float m0 = a.start + a.low, m1 = a.start + a.length - a.high;
    const float u0 = a.uv0 + a.uvLow, u1 = a.uv1 - a.uvHigh;
    if (a.low > 0) spans.push_back({a.start, m0, a.uv0, u0});
    if (m1 > m0) {
        if (a.tiled && a.tile > 0 && std::isfinite(a.tile)) {
            const float tile = std::max(a.tile, (m1 - m0) / kMaxTiles);
            for (int k = 0;; ++k) {
                const float from = m0 + static_cast<float>(k) * tile;
                if (!(from < m1)) break;
                const float to = std::min(m0 + static_cast<float>(k + 1) * tile, m1);
                spans.push_back({from, to, u0, u0 + (u1 - u0) * (to - from) / tile});
            }
        } else {
            spans.push_back({m0, m1, u0, u1});
        }
    }
    if (a.high > 0) spans.push_back({m1, a.start + a.length, u1, a.uv1});
    return spans;
}

class ElementPainter {
public:
    ElementPainter(RenderPass& pass, const Transform& transform, PixelRect clip, float alpha)
        : pass_(pass), transform_(transform), clip_(clip), alpha_(alpha) {}

    void PaintImage(const Image& image, Rect rect) {
        Rect uv{0, 0, 1, 1};
        const TextureSampler* sampler = nullptr;
        if (const Sprite* sprite = image.sprite.get()) {
            sampler =
                pass_.Sample(sprite->Texture(), image, "Image '" + image.Owner()->Name() + "'");
            if (const Texture2D* texture = sprite->Texture().get()) {
                const Rect r = sprite->GetRect();
                const float w = static_cast<float>(texture->Width()),
                            h = static_cast<float>(texture->Height());
                uv = {r.x / w, r.y / h, r.width / w, r.height / h};
            }
        }
        const int state = State(sampler);
        const Color color = Faded(image.color);
        const bool patched = image.type == ImageType::Sliced || image.type == ImageType::Tiled;
        if (patched && image.sprite && image.sprite->Texture()) {
            Patches(rect, *image.sprite, uv, color, state, image.type == ImageType::Tiled);
        } else if (image.type != ImageType::Filled || image.FillAmount() >= 1) {
            Quad(rect, uv, color, state);
        } else if (image.FillAmount() > 0) {
            Radial(rect, uv, color, state, image.FillAmount(), image.fillClockwise);
        }
    }

    void PaintTexture(const TextureImage& image, Rect rect) {
        std::shared_ptr<Asset> shown = image.renderTexture;
        if (!shown) shown = image.texture;
        const TextureSampler* sampler =
            shown ? pass_.Sample(shown, image, "TextureImage '" + image.Owner()->Name() + "'")
                  : nullptr;
        Quad(rect, {0, 0, 1, 1}, Faded(image.color), State(sampler));
    }

    void PaintText(const Text& text, Rect rect) {
        if (text.text.empty() || !FontSet::Instance().HasFont(text.Owner()->Name())) return;
        const TextLayout& layout = text.Layout({rect.width, rect.height});
        const float size = layout.fontSize;
        if (layout.glyphs.empty()) return;
        // The glyphs' size in pixels: what one font size spans on the target.
        const Vector2 low = pass_.ToPixels(transform_.TransformPoint({0, 0, 0}));
        const Vector2 high = pass_.ToPixels(transform_.TransformPoint({0, size, 0}));
        // Glyphs are rasterised at most this big and scaled beyond.
        const float span = std::min((high - low).Magnitude(), 1024.0f);
        if (!(span >= 0.5f)) return;
        const int pixels = static_cast<int>(std::lround(span));
        const float unitsPerPixel = size / static_cast<float>(pixels);
        // Pens on whole pixels from the rect's corner, so that glyphs land as they were drawn.
        const auto snap = [unitsPerPixel](float v) {
            return std::round(v / unitsPerPixel) * unitsPerPixel;
        };
        const Color color = Faded(text.color);
        GlyphCache& glyphs = GlyphCache::Instance();
        for (const PlacedGlyph& placed : layout.glyphs) {
            const Glyph* glyph = glyphs.Get(placed.face, placed.glyph, pixels);
            if (!glyph || !glyph->texture) continue;
            const float w = static_cast<float>(glyph->texture->Width()) * unitsPerPixel;
            const float h = static_cast<float>(glyph->texture->Height()) * unitsPerPixel;
            const float x =
                rect.x + snap(placed.pen.x) + static_cast<float>(glyph->left) * unitsPerPixel;
            const float top =
                rect.y + snap(placed.pen.y) + static_cast<float>(glyph->top) * unitsPerPixel;
            const TextureSampler* sampler = pass_.Sample(glyph->texture, *glyph->texture, "Glyph");
            Quad({x, top - h, w, h}, {0, 0, 1, 1}, color, State(sampler));
        }
    }

private:
    Color Faded(Color c) const { return {c.r, c.g, c.b, c.a * alpha_}; }

    int State(const TextureSampler* sampler) {
        return pass_.Triangles().AddState({sampler, BlendMode::Alpha, false, clip_});
    }

    ClipVertex Vertex(Vector2 local, Vector2 uv, Color color) const {
        const Projection& view = pass_.View();
        return {view.ViewToClip(view.ToView(transform_.TransformPoint({local.x, local.y, 0}))), uv,
                color};
    }

    void Quad(Rect rect, Rect uv, Color color, int state) {
        const ClipVertex a = Vertex({rect.x, rect.y}, {uv.x, uv.y}, color);
        const ClipVertex b = Vertex({rect.XMax(), rect.y}, {uv.XMax(), uv.y}, color);
        const ClipVertex c = Vertex({rect.XMax(), rect.YMax()}, {uv.XMax(), uv.YMax()}, color);
        const ClipVertex d = Vertex({rect.x, rect.YMax()}, {uv.x, uv.YMax()}, color);
        pass_.Triangles().AddTriangle(a, b, c, state);
        pass_.Triangles().AddTriangle(a, c, d, state);
    }

    // A sliced or tiled sprite: its borders keep their size at the corners and stretch (tiled:
    // repeat) along the edges, and its middle stretches (tiled: repeats) over the rest. A sprite
    // pixel is one canvas unit at 100 pixels per unit.
    void Patches(Rect rect, const Sprite& sprite, Rect uv, Color color, int state, bool tiled) {
        const Vector4 border = sprite.Border();
        const Rect pixels = sprite.GetRect();
        const float unit = 100 / sprite.PixelsPerUnit();
        const float w = static_cast<float>(sprite.Texture()->Width()),
                    h = static_cast<float>(sprite.Texture()->Height());
        const std::vector<Span> across =
            Spans({rect.x, rect.width, border.x * unit, border.z * unit,
                   (pixels.width - border.x - border.z) * unit, uv.x, uv.XMax(), border.x / w,
                   border.z / w, tiled});
        const std::vector<Span> up = Spans({rect.y, rect.height, border.y * unit, border.w * unit,
                                            (pixels.height - border.y - border.w) * unit, uv.y,
                                            uv.YMax(), border.y / h, border.w / h, tiled});
        for (const Span& y : up) {
            for (const Span& x : across) {
                Quad({x.from, y.from, x.to - x.from, y.to - y.from},
                     {x.uvFrom, y.uvFrom, x.uvTo - x.uvFrom, y.uvTo - y.uvFrom}, color, state);
            }
        }
    }

    // A radial fill from the bottom, by `amount` of the full turn: a fan from the centre through
    // the rect's edge at the start, the corners passed and the end.
    void Radial(Rect rect, Rect uv, Color color, int state, float amount, bool clockwise) {
        const Vector2 centre = rect.Center();
        const float halfW = rect.width * 0.5f, halfH = rect.height * 0.5f;
        const float sign = clockwise ? -1.0f : 1.0f;
        const float start = -std::numbers::pi_v<float> / 2;
        const float sweep = amount * 2 * std::numbers::pi_v<float>;
        const auto edgePoint = [&](float angle) {
            const float dx = std::cos(angle), dy = std::sin(angle);
            const float t = std::min(std::fabs(dx) > 1e-6f ? halfW / std::fabs(dx) : 1e30f,
                                     std::fabs(dy) > 1e-6f ? halfH / std::fabs(dy) : 1e30f);
            return Vector2{centre.x + dx * t, centre.y + dy * t};
        };
        std::vector<float> angles{0};
        // The corners, as angles swept from the start.
        for (const Vector2 corner : {Vector2{halfW, -halfH}, Vector2{halfW, halfH},
                                     Vector2{-halfW, halfH}, Vector2{-halfW, -halfH}}) {
            float swept = sign * (std::atan2(corner.y, corner.x) - start);
            swept = std::fmod(swept + 4 * std::numbers::pi_v<float>, 2 * std::numbers::pi_v<float>);
            if (swept > 0 && swept < sweep) angles.push_back(swept);
        }
        angles.push_back(sweep);
        std::sort(angles.begin(), angles.end());
        const auto toUv = [&](Vector2 p) {
            return Vector2{uv.x + (p.x - rect.x) / rect.width * uv.width,
                           uv.y + (p.y - rect.y) / rect.height * uv.height};
        };
        const ClipVertex middle = Vertex(centre, toUv(centre), color);
        for (size_t i = 0; i + 1 < angles.size(); ++i) {
            const Vector2 p = edgePoint(start + sign * angles[i]);
            const Vector2 q = edgePoint(start + sign * angles[i + 1]);
            pass_.Triangles().AddTriangle(middle, Vertex(p, toUv(p), color),
                                          Vertex(q, toUv(q), color), state);
        }
    }

    RenderPass& pass_;
    const Transform& transform_;
    PixelRect clip_;
    float alpha_;
};

PixelRect MaskClip(const Transform& transform, Rect rect, const RenderPass& pass) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector2 corner : {Vector2{rect.x, rect.y}, Vector2{rect.XMax(), rect.y},
                                 Vector2{rect.XMax(), rect.YMax()}, Vector2{rect.x, rect.YMax()}}) {
        const Vector2 p = pass.ToPixels(transform.TransformPoint({corner.x, corner.y, 0}));
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    const auto pixel = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, -1e8f, 1e8f)));
    };
    return {pixel(x0), pixel(y0), pixel(x1), pixel(y1)};
}

void Paint(const Transform& node, PixelRect clip, float alpha, RenderPass& pass) {
    const SceneObject& object = *node.Owner();
    if (!object.ActiveInHierarchy()) return;
    const UiRect* rect = UiRect::Of(object);
    if (!rect) {
        // A plain object groups what lies under it.
        for (const Transform* child : node.Children()) Paint(*child, clip, alpha, pass);
        return;
    }
    if (!rect->HasValidRect()) return;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) alpha *= group->alpha;
    PixelRect inner = clip;
    bool showGraphic = true;
    if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->Enabled()) {
        inner = clip.Intersect(MaskClip(node, rect->GetRect(), pass));
        showGraphic = mask->showMaskGraphic;
    }
    if (showGraphic && !clip.Empty()) {
        ElementPainter painter(pass, node, clip, alpha);
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->Enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(graphic)) {
                painter.PaintImage(*image, rect->GetRect());
            } else if (const auto* raw = dynamic_cast<const TextureImage*>(graphic)) {
                painter.PaintTexture(*raw, rect->GetRect());
            } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
                painter.PaintText(*text, rect->GetRect());
            }
        }
    }
    if (inner.Empty()) return;
    for (const Transform* child : node.Children()) Paint(*child, inner, alpha, pass);
}

}  // namespace

void UiPainter::PaintCanvas(Canvas& canvas, RenderPass& pass) {
    canvas.Layout();
    Paint(canvas.GetTransform(), pass.Clip(), 1, pass);
}

void UiPainter::PaintCameraCanvases(const Camera& camera, RenderPass& pass) {
    for (Canvas* canvas : Canvas::RootsInDrawOrder()) {
        if (canvas->renderMode == RenderMode::ScreenSpaceOverlay) continue;
        if (canvas->EventCamera() != &camera) continue;
        if ((camera.cullingMask & (1 << (canvas->Owner()->Layer() & 31))) == 0) continue;
        PaintCanvas(*canvas, pass);
    }
}

void UiPainter::PaintOverlayCanvases(RenderPass& pass) {
    for (Canvas* canvas : Canvas::RootsInDrawOrder()) {
        const bool overlay =
            canvas->renderMode == RenderMode::ScreenSpaceOverlay ||
            (canvas->renderMode == RenderMode::ScreenSpaceCamera && !canvas->EventCamera());
        if (overlay) PaintCanvas(*canvas, pass);
    }
}

}  // namespace eng
