#include "engine/render/UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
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
#include "engine/ui/ScrollView.h"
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

// What an element may draw on: a box of pixels and, for a turned mask, a region in it.
struct Clip {
    PixelRect box;
    int region = -1;
};

class ElementPainter {
public:
    ElementPainter(RenderPass& pass, const Transform& transform, Clip clip, float alpha)
        : pass_(pass), transform_(transform), clip_(clip), alpha_(alpha) {}

    void PaintImage(const Image& image, Rect rect) {
        Rect uv{0, 0, 1, 1};
        const TextureSampler* sampler = nullptr;
        if (const Sprite* sprite = image.sprite.get()) {
            sampler = pass_.SampleSprite(sprite->Texture(), image,
                                         "Image '" + image.Owner()->Name() + "'");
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
            Filled(rect, uv, color, state, image);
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
        return pass_.Triangles().AddState(
            {sampler, BlendMode::Alpha, false, clip_.box, clip_.region});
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

    // The part of the image a fill amount below 1 shows. Fills are worked out over the unit
    // square and stretched to the rect, so that half a radial fill reaches a corner.
    void Filled(Rect rect, Rect uv, Color color, int state, const Image& image) {
        const float amount = image.FillAmount();
        const auto origin = [&](int last) { return std::clamp(image.fillOrigin, 0, last); };
        const auto cut = [amount](float from, float length, bool fromFar) {
            const float kept = length * amount;
            return std::pair{fromFar ? from + length - kept : from, kept};
        };
        constexpr float kPi = std::numbers::pi_v<float>;
        switch (image.fillMethod) {
            case FillMethod::Horizontal: {
                const bool right = origin(1) == 1;
                std::tie(rect.x, rect.width) = cut(rect.x, rect.width, right);
                std::tie(uv.x, uv.width) = cut(uv.x, uv.width, right);
                return Quad(rect, uv, color, state);
            }
            case FillMethod::Vertical: {
                const bool top = origin(1) == 1;
                std::tie(rect.y, rect.height) = cut(rect.y, rect.height, top);
                std::tie(uv.y, uv.height) = cut(uv.y, uv.height, top);
                return Quad(rect, uv, color, state);
            }
            case FillMethod::Radial90: {
                // Round a corner, from the side that leads into it the way the fill turns.
                const Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
                const float inwards[] = {0.25f, -0.25f, -0.75f, 0.75f};  // in half turns
                const int o = origin(3);
                return Radial(rect, uv, color, state, corners[o], inwards[o] * kPi, kPi / 2, amount,
                              image.fillClockwise);
            }
            case FillMethod::Radial180: {
                const Vector2 sides[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
                const float inwards[] = {0.5f, 0, -0.5f, 1};
                const int o = origin(3);
                return Radial(rect, uv, color, state, sides[o], inwards[o] * kPi, kPi, amount,
                              image.fillClockwise);
            }
            case FillMethod::Radial360: {
                // From the centre towards the origin's side, all the way round.
                const float towards[] = {-0.5f, 0, 0.5f, 1};
                return Radial(rect, uv, color, state, {0.5f, 0.5f}, (towards[origin(3)] + 1) * kPi,
                              2 * kPi, amount, image.fillClockwise);
            }
        }
    }

    // A fan round `pivot` (in the unit square) over `amount` of `sweep` radians, the middle of
    // the sweep `middle`: from the edge at its start, through the corners passed, to its end.
    void Radial(Rect rect, Rect uv, Color color, int state, Vector2 pivot, float middle,
                float sweep, float amount, bool clockwise) {
        constexpr float kTurn = 2 * std::numbers::pi_v<float>;
        const float sign = clockwise ? -1.0f : 1.0f;
        const float start = middle - sign * sweep * 0.5f;
        const float swept = amount * sweep;
        // Where a ray from the pivot leaves the square.
        const auto edgePoint = [&](float angle) {
            const float dx = std::cos(angle), dy = std::sin(angle);
            const auto reach = [](float from, float d) {
                return d > 1e-6f ? (1 - from) / d : d < -1e-6f ? -from / d : 1e30f;
            };
            const float t = std::min(reach(pivot.x, dx), reach(pivot.y, dy));
            return Vector2{pivot.x + dx * t, pivot.y + dy * t};
        };
        std::vector<float> angles{0};
        for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
            if (corner == pivot) continue;
            float at = sign * (std::atan2(corner.y - pivot.y, corner.x - pivot.x) - start);
            at = std::fmod(at + 2 * kTurn, kTurn);
            if (at > 0 && at < swept) angles.push_back(at);
        }
        angles.push_back(swept);
        std::sort(angles.begin(), angles.end());
        const auto vertex = [&](Vector2 p) {
            return Vertex({rect.x + p.x * rect.width, rect.y + p.y * rect.height},
                          {uv.x + p.x * uv.width, uv.y + p.y * uv.height}, color);
        };
        const ClipVertex middleVertex = vertex(pivot);
        for (size_t i = 0; i + 1 < angles.size(); ++i) {
            pass_.Triangles().AddTriangle(middleVertex, vertex(edgePoint(start + sign * angles[i])),
                                          vertex(edgePoint(start + sign * angles[i + 1])), state);
        }
    }

    RenderPass& pass_;
    const Transform& transform_;
    Clip clip_;
    float alpha_;
};

// `outer` narrowed to where a UI rect lands on the target: its box, and where the rect is turned
// on the target, a region of its corners.
Clip ClipBy(Clip outer, const Transform& transform, Rect rect, RenderPass& pass) {
    std::array<Vector2, 4> corners;
    const Vector2 local[] = {
        {rect.x, rect.y}, {rect.XMax(), rect.y}, {rect.XMax(), rect.YMax()}, {rect.x, rect.YMax()}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 p = pass.ToPixels(transform.TransformPoint({local[i].x, local[i].y, 0}));
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
        corners[i] = p;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    const auto pixel = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, -1e8f, 1e8f)));
    };
    Clip clip{outer.box.Intersect({pixel(x0), pixel(y0), pixel(x1), pixel(y1)}), outer.region};
    // Sides along the rows and columns need no more than the box.
    const auto level = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    const bool upright = (level(corners[0].y, corners[1].y) && level(corners[1].x, corners[2].x)) ||
                         (level(corners[0].x, corners[1].x) && level(corners[1].y, corners[2].y));
    if (!upright && !clip.box.Empty())
        clip.region = pass.Triangles().AddClipRegion(corners, outer.region);
    return clip;
}

// A scroll view whose content is being drawn: the content shows only inside its view.
struct Viewport {
    const UiRect* content;
    const Transform& view;
    Rect rect;
};

void Paint(const Transform& node, Clip clip, float alpha, RenderPass& pass,
           std::vector<Viewport>& viewports) {
    const SceneObject& object = *node.Owner();
    if (!object.ActiveInHierarchy()) return;
    const UiRect* rect = UiRect::Of(object);
    if (!rect) {
        // A plain object groups what lies under it.
        for (const Transform* child : node.Children()) Paint(*child, clip, alpha, pass, viewports);
        return;
    }
    if (!rect->HasValidRect()) return;
    for (const Viewport& viewport : viewports) {
        if (viewport.content == rect) clip = ClipBy(clip, viewport.view, viewport.rect, pass);
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) alpha *= group->alpha;
    Clip inner = clip;
    bool showGraphic = true;
    if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->Enabled()) {
        const Rect r = rect->GetRect();
        if (r.width > 0 && r.height > 0) {
            inner = ClipBy(clip, node, r, pass);
        } else {
            RenderPass::WarnOnce(object, "Mask '" + object.Name() +
                                             "': its rect has no size; nothing under it is drawn");
            inner.box = {};
        }
        showGraphic = mask->showMaskGraphic;
    }
    if (showGraphic && !clip.box.Empty()) {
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
    if (inner.box.Empty()) return;
    // A scroll view clips its content to itself, with or without a mask of its own.
    const ScrollView* scroll = object.GetComponent<ScrollView>();
    const bool scrolls = scroll && scroll->Enabled() && scroll->content;
    if (scrolls) viewports.push_back({scroll->content.Get(), node, rect->GetRect()});
    for (const Transform* child : node.Children()) Paint(*child, inner, alpha, pass, viewports);
    if (scrolls) viewports.pop_back();
}

}  // namespace

void UiPainter::PaintCanvas(Canvas& canvas, RenderPass& pass) {
    canvas.Layout();
    std::vector<Viewport> viewports;
    Paint(canvas.GetTransform(), {pass.Clip()}, 1, pass, viewports);
}

std::vector<Canvas*> UiPainter::CameraCanvases(const Camera& camera) {
    std::vector<Canvas*> seen = Canvas::RootsInDrawOrder();
    std::erase_if(seen, [&camera](const Canvas* canvas) {
        return canvas->renderMode == RenderMode::ScreenSpaceOverlay ||
               canvas->EventCamera() != &camera ||
               (camera.cullingMask & (1 << (canvas->Owner()->Layer() & 31))) == 0;
    });
    return seen;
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
