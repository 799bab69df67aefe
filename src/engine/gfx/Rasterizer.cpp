#include "engine/gfx/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/gfx/DrawWorkers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {

constexpr int kSubpixelBits = 8;
constexpr std::int64_t kSubpixel = 1 << kSubpixelBits;
constexpr std::int64_t kHalfPixel = kSubpixel / 2;
// How far beyond the view (in view widths) a triangle may reach before it is cut: keeps snapped
// coordinates and their edge products well inside 64 bits.
constexpr float kGuardBand = 8;

ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
    const auto mix = [t](float p, float q) { return p + (q - p) * t; };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y),
             mix(a.position.z, b.position.z), mix(a.position.w, b.position.w)},
            {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)}};
}

// The planes a drawn point lies on the inner side of, as distances that are >= 0 inside.
constexpr int kPlaneCount = 6;
float PlaneDistance(int plane, const Vector4& p) {
    switch (plane) {
        case 0:
            return p.z;  // near
        case 1:
            return p.w - p.z;  // far
        case 2:
            return kGuardBand * p.w - p.x;
        case 3:
            return kGuardBand * p.w + p.x;
        case 4:
            return kGuardBand * p.w - p.y;
        default:
            return kGuardBand * p.w + p.y;
    }
}

bool Finite(const ClipVertex& v) {
    const float sum = v.position.x + v.position.y + v.position.z + v.position.w + v.uv.x + v.uv.y +
                      v.color.r + v.color.g + v.color.b + v.color.a;
    return std::isfinite(sum);
}

// The four channels of a colour, worked on at once; each lane does what the same sum on one
// float would, so the result is the same to the bit.
using Lanes = float __attribute__((vector_size(16)));
using LaneInts = std::int32_t __attribute__((vector_size(16)));

// Pixels to the nearest 1/256 pixel, halves away from zero (as std::llround, without the call).
// Cut to the guard band, the value fits; below 2^23 its whole part is a float, and the rest is
// exact.
std::int64_t RoundToSubpixel(float pixels) {
    const float scaled = pixels * kSubpixel;
    const auto whole = static_cast<std::int64_t>(scaled);
    const float rest = scaled - static_cast<float>(whole);
    return whole + (rest >= 0.5f ? 1 : 0) - (rest <= -0.5f ? 1 : 0);
}

constexpr float kByteToUnit = 1.0f / 255.0f;

Lanes ToLanes(Color c) { return Lanes{c.r, c.g, c.b, c.a}; }

// SSE2 widens and narrows the four bytes of a texel in a few steps, where the generic conversions
// go a lane at a time; both give the same values.
Lanes FromBytes(const std::uint8_t* texel) {
#if defined(__SSE2__)
    int word = 0;
    std::memcpy(&word, texel, sizeof word);
    const __m128i zero = _mm_setzero_si128();
    const __m128i wide = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero);
    return reinterpret_cast<Lanes>(_mm_cvtepi32_ps(wide));
#else
    using LaneBytes = std::uint8_t __attribute__((vector_size(4)));
    LaneBytes bytes;
    std::memcpy(&bytes, texel, sizeof bytes);
    return __builtin_convertvector(__builtin_convertvector(bytes, LaneInts), Lanes);
#endif
}

// Each channel clamped to [0, 1], times 255, rounded.
Color32 ToBytes(Lanes c) {
    const Lanes zero{}, one = zero + 1;
    c = c < zero ? zero : c;
    c = one < c ? one : c;
    c = c * 255.0f + 0.5f;
#if defined(__SSE2__)
    const __m128i whole = _mm_cvttps_epi32(reinterpret_cast<__m128>(c));
    const __m128i narrow = _mm_packs_epi32(whole, whole);
    const auto word =
        static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(narrow, narrow)));
    return {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
#else
    const LaneInts i = __builtin_convertvector(c, LaneInts);
    return {static_cast<std::uint8_t>(i[0]), static_cast<std::uint8_t>(i[1]),
            static_cast<std::uint8_t>(i[2]), static_cast<std::uint8_t>(i[3])};
#endif
}

// The colour between the four nearest texel centres of a picture (or one of its levels).
[[gnu::always_inline]] inline Lanes Bilinear(const std::uint8_t* texels, int width, int height,
                                             bool repeat, float u, float v) {
    const float fx = std::clamp(u * static_cast<float>(width) - 0.5f, -1e9f, 1e9f);
    const float fy = std::clamp(v * static_cast<float>(height) - 0.5f, -1e9f, 1e9f);
    // Clamped, the values fit an int, and a truncation stepped down below 0 is a floor.
    const auto floorOf = [](float f) {
        const int i = static_cast<int>(f);
        return static_cast<float>(i) > f ? i - 1 : i;
    };
    const int xi = floorOf(fx), yi = floorOf(fy);
    const float tx = fx - static_cast<float>(xi), ty = fy - static_cast<float>(yi);
    // The texel index at `i` and the one after it, wrapped or clamped off the picture.
    const auto place = [repeat](int i, int size, int& first, int& second) {
        if (i >= 0 && i + 1 < size) {
            first = i;
            second = i + 1;
        } else if (!repeat) {
            first = std::clamp(i, 0, size - 1);
            second = std::clamp(i + 1, 0, size - 1);
        } else {
            first = i % size;
            if (first < 0) first += size;
            second = first + 1 == size ? 0 : first + 1;
        }
    };
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    place(xi, width, x0, x1);
    place(yi, height, y0, y1);
    const size_t stride = static_cast<size_t>(width) * 4;
    const std::uint8_t* low = texels + static_cast<size_t>(y0) * stride;
    const std::uint8_t* high = texels + static_cast<size_t>(y1) * stride;
    const size_t left = static_cast<size_t>(x0) * 4, right = static_cast<size_t>(x1) * 4;
    const float wa = (1 - tx) * (1 - ty), wb = tx * (1 - ty), wc = (1 - tx) * ty, wd = tx * ty;
    return (FromBytes(low + left) * wa + FromBytes(low + right) * wb + FromBytes(high + left) * wc +
            FromBytes(high + right) * wd) *
           kByteToUnit;
}

// log2 of a positive float, straight between the powers of two: cheap, and rising with x, which
// is all that choosing and blending levels asks.
float RoughLog2(float x) {
    std::int32_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const auto exponent = static_cast<float>(((bits >> 23) & 255) - 127);
    const std::int32_t mantissaBits = (bits & 0x7FFFFF) | 0x3F800000;
    float mantissa = 0;
    std::memcpy(&mantissa, &mantissaBits, sizeof mantissa);
    return exponent + mantissa - 1;
}

// A minified sample: `footprint` is the squared length, in texels of the picture, of the longer
// side of the pixel's footprint; the two levels around its size are blended.
Lanes Trilinear(std::span<const MipLevel> levels, bool repeat, float u, float v, float footprint) {
    const auto top = static_cast<float>(levels.size() - 1);
    const float lod = footprint > 1 ? std::min(0.5f * RoughLog2(footprint), top) : 0;
    const int level = static_cast<int>(lod);
    const float blend = lod - static_cast<float>(level);
    const MipLevel& a = levels[static_cast<size_t>(level)];
    Lanes c = Bilinear(a.texels, a.width, a.height, repeat, u, v);
    if (blend > 0) {
        const MipLevel& b = levels[static_cast<size_t>(level) + 1];
        c = c * (1 - blend) + Bilinear(b.texels, b.width, b.height, repeat, u, v) * blend;
    }
    return c;
}

// The squared footprint (as Trilinear takes it) of a pixel where the texture coordinate is
// (u, v) and 1 / w is q, from the screen gradients of u / w, v / w and 1 / w in lanes 0 to 2.
float Footprint(Lanes dx, Lanes dy, float u, float v, float q, float width, float height) {
    const float r = 1 / q;
    const float ux = (dx[0] - u * dx[2]) * r * width, vx = (dx[1] - v * dx[2]) * r * height;
    const float uy = (dy[0] - u * dy[2]) * r * width, vy = (dy[1] - v * dy[2]) * r * height;
    return std::max(ux * ux + vx * vx, uy * uy + vy * vy);
}

// Whether a triangle shows its texture smaller than its texels anywhere: the footprint is
// largest at a corner, since it grows with w, which is largest at one.
template <typename Vertex>
bool Minifies(const Vertex (&v)[3], const TextureSampler& texture) {
    const auto px = [](std::int64_t s) { return static_cast<float>(s) / kSubpixel; };
    const float x1 = px(v[1].x - v[0].x), y1 = px(v[1].y - v[0].y);
    const float x2 = px(v[2].x - v[0].x), y2 = px(v[2].y - v[0].y);
    const float area = x1 * y2 - x2 * y1;
    if (!(area != 0)) return false;
    const Lanes a0{v[0].u, v[0].v, v[0].invW, 0};
    const Lanes d1 = Lanes{v[1].u, v[1].v, v[1].invW, 0} - a0;
    const Lanes d2 = Lanes{v[2].u, v[2].v, v[2].invW, 0} - a0;
    const Lanes dx = (d1 * y2 - d2 * y1) / area, dy = (d2 * x1 - d1 * x2) / area;
    const auto w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
    for (const Vertex& p : v) {
        const float q = p.invW, u = p.u / q, t = p.v / q;
        // A hair under one texel a pixel (a glyph drawn at its size, say) is not worth it.
        if (Footprint(dx, dy, u, t, q, w, h) > 1.05f) return true;
    }
    return false;
}

}  // namespace

TextureSampler TextureSampler::Of(const std::uint8_t* texels, int width, int height, bool repeat,
                                  MipChain* mips) {
    TextureSampler sampler{texels, width, height, repeat, false, mips};
    const size_t count = static_cast<size_t>(std::max(width, 0)) * std::max(height, 0);
    sampler.uniform = texels && count > 0;
    for (size_t i = 1; sampler.uniform && i < count; ++i)
        sampler.uniform = std::memcmp(texels, texels + i * 4, 4) == 0;
    return sampler;
}

PixelRect PixelRect::Intersect(PixelRect other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
            std::min(y1, other.y1)};
}

int DrawList::AddState(const RasterState& state) {
    states_.push_back(state);
    return static_cast<int>(states_.size()) - 1;
}

int DrawList::AddClipRegion(std::span<const Vector2> corners, int within) {
    const size_t first = sides_.size();
    if (within >= 0) {
        const Region outer = regions_[static_cast<size_t>(within)];
        for (size_t i = 0; i < outer.count; ++i) sides_.push_back(sides_[outer.first + i]);
    }
    // Snapped as triangle corners are, kept well inside the range their products need.
    std::vector<std::array<std::int64_t, 2>> points;
    for (const Vector2 c : corners) {
        const auto snap = [](float p) { return RoundToSubpixel(std::clamp(p, -1e6f, 1e6f)); };
        points.push_back({snap(c.x), snap(c.y)});
    }
    std::int64_t area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& p = points[i];
        const auto& q = points[(i + 1) % points.size()];
        area += p[0] * q[1] - q[0] * p[1];
    }
    if (area < 0) std::reverse(points.begin(), points.end());
    if (area == 0) {
        sides_.push_back({0, 0, 0, 0, 1});  // outside everywhere
    } else {
        for (size_t i = 0; i < points.size(); ++i) {
            const auto& a = points[i];
            const auto& b = points[(i + 1) % points.size()];
            const std::int64_t dx = b[0] - a[0], dy = b[1] - a[1];
            if (dx == 0 && dy == 0) continue;
            const bool topLeft = (dy == 0 && dx < 0) || dy < 0;
            sides_.push_back({dx, dy, a[0], a[1], topLeft ? 0 : 1});
        }
    }
    regions_.push_back({first, sides_.size() - first});
    return static_cast<int>(regions_.size()) - 1;
}

bool DrawList::AddTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c,
                           int state) {
    if (!Finite(a) || !Finite(b) || !Finite(c)) return false;
    // Most triangles lie wholly inside every plane, or wholly outside one.
    const int outA = Outside(a), outB = Outside(b), outC = Outside(c);
    if ((outA & outB & outC) != 0) return true;
    if ((outA | outB | outC) == 0) {
        const ClipVertex whole[3] = {a, b, c};
        AddProjected(whole, 3, state);
        return true;
    }
    // Sutherland-Hodgman against each plane in turn; a triangle gains at most one corner a plane.
    std::array<ClipVertex, 3 + kPlaneCount> polygon{a, b, c}, next{};
    int count = 3;
    for (int plane = 0; plane < kPlaneCount && count > 0; ++plane) {
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const ClipVertex& p = polygon[static_cast<size_t>(i)];
            const ClipVertex& q = polygon[static_cast<size_t>((i + 1) % count)];
            const float dp = PlaneDistance(plane, p.position),
                        dq = PlaneDistance(plane, q.position);
            if (dp >= 0) next[static_cast<size_t>(kept++)] = p;
            if ((dp >= 0) != (dq >= 0)) {
                next[static_cast<size_t>(kept++)] = Lerp(p, q, dp / (dp - dq));
            }
        }
        polygon = next;
        count = kept;
    }
    if (count >= 3) AddProjected(polygon.data(), count, state);
    return true;
}

int DrawList::Outside(const ClipVertex& v) {
    int planes = 0;
    for (int plane = 0; plane < kPlaneCount; ++plane) {
        if (PlaneDistance(plane, v.position) < 0) planes |= 1 << plane;
    }
    return planes;
}

void DrawList::AddTriangles(std::span<const ClipVertex> vertices, std::span<const int> indices,
                            int state) {
    // Each vertex is tested against the planes and projected once, however many triangles share
    // it; only the triangles that cross a plane are cut one by one.
    constexpr int kNotFinite = -1;
    std::vector<int> outside(vertices.size());
    std::vector<ScreenVertex> screen(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const ClipVertex& v = vertices[i];
        outside[i] = Finite(v) ? Outside(v) : kNotFinite;
        if (outside[i] == 0) screen[i] = Project(v);
    }
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const auto a = static_cast<size_t>(indices[t]), b = static_cast<size_t>(indices[t + 1]),
                   c = static_cast<size_t>(indices[t + 2]);
        if (outside[a] == kNotFinite || outside[b] == kNotFinite || outside[c] == kNotFinite)
            continue;
        if ((outside[a] & outside[b] & outside[c]) != 0) continue;
        if ((outside[a] | outside[b] | outside[c]) != 0) {
            AddTriangle(vertices[a], vertices[b], vertices[c], state);
            continue;
        }
        const ScreenVertex whole[3] = {screen[a], screen[b], screen[c]};
        const Color& colour = vertices[a].color;
        const bool one = vertices[b].color == colour && vertices[c].color == colour;
        AddProjected(whole, 3, state, one ? &colour : nullptr);
    }
}

DrawList::ScreenVertex DrawList::Project(const ClipVertex& p) const {
    const float invW = 1 / p.position.w;
    const float x = viewport_.x + (p.position.x * invW * 0.5f + 0.5f) * viewport_.width;
    const float y = viewport_.y + (p.position.y * invW * 0.5f + 0.5f) * viewport_.height;
    return {RoundToSubpixel(x),
            RoundToSubpixel(y),
            p.position.z * invW,
            invW,
            p.uv.x * invW,
            p.uv.y * invW,
            {p.color.r * invW, p.color.g * invW, p.color.b * invW, p.color.a * invW}};
}

void DrawList::AddProjected(const ClipVertex* polygon, int count, int state) {
    std::array<ScreenVertex, 3 + kPlaneCount> screen;
    bool one = true;
    for (int i = 0; i < count; ++i) {
        screen[static_cast<size_t>(i)] = Project(polygon[i]);
        one = one && polygon[i].color == polygon[0].color;
    }
    AddProjected(screen.data(), count, state, one ? &polygon[0].color : nullptr);
}

void DrawList::AddProjected(const ScreenVertex* screen, int count, int state,
                            const Color* oneColour) {
    const RasterState& look = states_[static_cast<size_t>(state)];
    bool perspective = false, seen = false;
    for (int i = 0; i < count; ++i) {
        perspective = perspective || screen[i].invW != 1;
        seen = seen || screen[i].color.a > 0;
    }
    const bool flat = oneColour && (!look.texture || look.texture->uniform);
    Color colour;
    if (flat) {
        Lanes c = ToLanes(*oneColour);
        if (look.texture) c *= FromBytes(look.texture->texels) * kByteToUnit;
        colour = {c[0], c[1], c[2], c[3]};
        seen = seen && colour.a > 0;
    }
    // Blended at no alpha, every pixel keeps what it had.
    if (look.blend == BlendMode::Alpha && !seen) return;
    // A fan over the cut polygon, which stays convex.
    for (int i = 1; i + 1 < count; ++i) {
        Triangle t{{screen[0], screen[i], screen[i + 1]}, {}, state, perspective, flat, colour, {}};
        const std::int64_t area = (t.v[1].x - t.v[0].x) * (t.v[2].y - t.v[0].y) -
                                  (t.v[1].y - t.v[0].y) * (t.v[2].x - t.v[0].x);
        if (area == 0) continue;
        if (area < 0) std::swap(t.v[1], t.v[2]);
        const auto [minX, maxX] = std::minmax({t.v[0].x, t.v[1].x, t.v[2].x});
        const auto [minY, maxY] = std::minmax({t.v[0].y, t.v[1].y, t.v[2].y});
        // The pixels whose centres the box holds.
        const auto first = [](std::int64_t low) {
            return static_cast<int>((low - kHalfPixel + kSubpixel - 1) >> kSubpixelBits);
        };
        const auto last = [](std::int64_t high) {
            return static_cast<int>((high - kHalfPixel) >> kSubpixelBits) + 1;
        };
        t.bounds = PixelRect{first(minX), first(minY), last(maxX), last(maxY)}.Intersect(look.clip);
        if (t.bounds.Empty()) continue;
        if (!flat && look.texture && look.texture->mips && Minifies(t.v, *look.texture)) {
            t.levels = look.texture->mips->Levels(look.texture->texels, look.texture->width,
                                                  look.texture->height);
        }
        triangles_.push_back(t);
        writesDepth_ = writesDepth_ || look.depthWrite;
    }
}

void DrawList::Draw(const RasterSurface& surface) const {
    const bool fills = surface.fillColour || (surface.depth && surface.fillDepth);
    if ((triangles_.empty() && !fills) || surface.width <= 0 || surface.height <= 0) return;
    // Rows are handed out in small chunks to whichever worker is free, so that neither a band
    // crowded with triangles nor a helper the machine has paused holds up the rest for long;
    // pictures below 128 x 128 are not worth a thread. A screen's picture keeps every core of a
    // common machine busy (measured: 16 helpers draw a session's captures a tenth faster than 8).
    constexpr int kChunkRows = 8;
    const int chunks = (surface.height + kChunkRows - 1) / kChunkRows;
    const unsigned cores = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    const long long pixels = static_cast<long long>(surface.width) * surface.height;
    const int workers = pixels < 128 * 128 ? 1 : std::min(static_cast<int>(cores), chunks / 8);
    DrawWorkers::Shared().Run(chunks, workers - 1, [&](int chunk) {
        const int row0 = chunk * kChunkRows;
        DrawRows(surface, row0, std::min(surface.height, row0 + kChunkRows));
    });
}

void DrawList::DrawRows(const RasterSurface& surface, int row0, int row1) const {
    // One inner loop for each kind of target and triangle, so that a pixel does only the work
    // its kind needs.
    using DrawFunction = void (DrawList::*)(const Triangle&, const RasterSurface&, int, int) const;
    static constexpr DrawFunction kDraw[2][2][2] = {
        {{&DrawList::DrawTriangle<false, false, false>,
          &DrawList::DrawTriangle<false, false, true>},
         {&DrawList::DrawTriangle<false, true, false>, &DrawList::DrawTriangle<false, true, true>}},
        {{&DrawList::DrawTriangle<true, false, false>, &DrawList::DrawTriangle<true, false, true>},
         {&DrawList::DrawTriangle<true, true, false>, &DrawList::DrawTriangle<true, true, true>}}};
    const auto& draw = kDraw[surface.floats ? 1 : 0][surface.depth ? 1 : 0];
    using FlatFunction = void (DrawList::*)(const Triangle&, const RasterSurface&, int, int) const;
    static constexpr FlatFunction kFlat[2][2] = {
        {&DrawList::DrawFlat<false, false>, &DrawList::DrawFlat<false, true>},
        {&DrawList::DrawFlat<true, false>, &DrawList::DrawFlat<true, true>}};
    const FlatFunction flat = kFlat[surface.floats ? 1 : 0][surface.depth ? 1 : 0];
    // The fills the rows owe, while they are about to be drawn into.
    const size_t first = static_cast<size_t>(row0) * surface.width;
    const size_t last = static_cast<size_t>(row1) * surface.width;
    if (surface.fillColour && surface.floats) {
        std::fill(surface.floats + first, surface.floats + last, surface.fillFloats);
    } else if (surface.fillColour && surface.bytes) {
        std::fill(surface.bytes + first, surface.bytes + last, surface.fillBytes);
    }
    if (surface.fillDepth && surface.depth)
        std::fill(surface.depth + first, surface.depth + last, 1.0f);
    for (const Triangle& t : triangles_) {
        if (t.bounds.y1 <= row0 || t.bounds.y0 >= row1) continue;
        (this->*(t.flat ? flat : draw[t.perspective ? 1 : 0]))(t, surface, row0, row1);
    }
}

namespace {

// Narrows [first, last) to the pixels where an edge value, `value` at `x0` and growing by `step`
// a pixel, is not negative.
void Narrow(std::int64_t value, std::int64_t step, int x0, int& first, int& last) {
    if (step == 0) {
        if (value < 0) last = first;
    } else if (step > 0) {
        if (value < 0) {
            const std::int64_t skip = (-value + step - 1) / step;
            first = static_cast<int>(
                std::min<std::int64_t>(last, std::max<std::int64_t>(first, x0 + skip)));
        }
    } else if (value < 0) {
        last = first;
    } else {
        const std::int64_t keep = value / -step + 1;
        last = static_cast<int>(
            std::max<std::int64_t>(first, std::min<std::int64_t>(last, x0 + keep)));
    }
}

// An edge from a to b; inside is to its left, and a pixel centre on it is inside by `bias` 0 (a
// top or left edge of a counter-clockwise triangle).
struct Edge {
    std::int64_t dx, dy, ax, ay, bias;

    std::int64_t At(std::int64_t px, std::int64_t py) const {
        return dx * (py - ay) - dy * (px - ax) - bias;
    }
    // The change a pixel to the right, and a row up.
    std::int64_t StepX() const { return -dy * kSubpixel; }
    std::int64_t StepY() const { return dx * kSubpixel; }
};

// Edge i lies opposite vertex i.
template <typename Vertex>
std::array<Edge, 3> EdgesOf(const Vertex (&v)[3]) {
    std::array<Edge, 3> edges{};
    for (int i = 0; i < 3; ++i) {
        const Vertex& a = v[(i + 1) % 3];
        const Vertex& b = v[(i + 2) % 3];
        const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
        const bool topLeft = (dy == 0 && dx < 0) || dy < 0;
        edges[static_cast<size_t>(i)] = {dx, dy, a.x, a.y, topLeft ? 0 : 1};
    }
    return edges;
}

std::int64_t PixelCentre(int pixel) {
    return static_cast<std::int64_t>(pixel) * kSubpixel + kHalfPixel;
}

// `c` over `d` by c's alpha (clamped to [0, 1]); the alphas add up as layers of glass do.
Lanes Over(Lanes c, Lanes d) {
    const float a = std::clamp(c[3], 0.0f, 1.0f);
    const float alpha = a + d[3] * (1 - a);
    c = c * a + d * (1 - a);
    c[3] = alpha;
    return c;
}

Lanes BytesToUnits(const Color32& pixel) { return FromBytes(&pixel.r) * kByteToUnit; }

}  // namespace

void DrawList::ClipRow(const RasterState& state, int y, int x0, int& first, int& last) const {
    const Region region = regions_[static_cast<size_t>(state.region)];
    const std::int64_t px = PixelCentre(x0), py = PixelCentre(y);
    for (size_t i = region.first; i < region.first + region.count && first < last; ++i) {
        const Side& side = sides_[i];
        const Edge edge{side.dx, side.dy, side.ax, side.ay, side.bias};
        Narrow(edge.At(px, py), edge.StepX(), x0, first, last);
    }
}

template <bool kFloats, bool kDepth, bool kPerspective>
void DrawList::DrawTriangle(const Triangle& t, const RasterSurface& surface, int row0,
                            int row1) const {
    const RasterState& state = states_[static_cast<size_t>(t.state)];
    const int x0 = std::max(t.bounds.x0, 0), x1 = std::min(t.bounds.x1, surface.width);
    const int y0 = std::max({t.bounds.y0, 0, row0}),
              y1 = std::min({t.bounds.y1, surface.height, row1});
    if (x0 >= x1 || y0 >= y1) return;

    const std::array<Edge, 3> edges = EdgesOf(t.v);
    const float invArea =
        1.0f / static_cast<float>(edges[0].At(t.v[0].x, t.v[0].y) + edges[0].bias);
    const ScreenVertex &v0 = t.v[0], &v1 = t.v[1], &v2 = t.v[2];
    const Lanes c0 = ToLanes(v0.color), c1 = ToLanes(v1.color), c2 = ToLanes(v2.color);
    // The rest of what is interpolated, in four more lanes: u, v (over w) and 1 / w.
    const Lanes a0{v0.u, v0.v, v0.invW, 0}, a1{v1.u, v1.v, v1.invW, 0}, a2{v2.u, v2.v, v2.invW, 0};
    const TextureSampler* texture = state.texture;
    const bool blend = state.blend == BlendMode::Alpha;
    float* const depth = surface.depth;
    const bool depthWrite = depth && state.depthWrite;
    const std::int64_t s0 = edges[0].StepX(), s1 = edges[1].StepX(), s2 = edges[2].StepX();
    const bool wide = x1 - x0 > 16;
    const bool clipped = state.region >= 0;
    // A minified texture: the screen gradients of u / w, v / w and 1 / w, from those of the
    // weights, give each pixel's footprint (one for the whole triangle without perspective).
    const bool minified = texture && !t.levels.empty();
    Lanes gradientX{}, gradientY{};
    float footprint = 0;
    if (minified) {
        const float wx0 = static_cast<float>(s0) * invArea, wx1 = static_cast<float>(s1) * invArea;
        const float wy0 = static_cast<float>(edges[0].StepY()) * invArea,
                    wy1 = static_cast<float>(edges[1].StepY()) * invArea;
        gradientX = a0 * wx0 + a1 * wx1 - a2 * (wx0 + wx1);
        gradientY = a0 * wy0 + a1 * wy1 - a2 * (wy0 + wy1);
        footprint = Footprint(gradientX, gradientY, 0, 0, 1, static_cast<float>(texture->width),
                              static_cast<float>(texture->height));
    }

    // The edge values at the first pixel of the first row, stepped a row at a time.
    const std::int64_t px = PixelCentre(x0), py = PixelCentre(y0);
    std::int64_t left0 = edges[0].At(px, py), left1 = edges[1].At(px, py),
                 left2 = edges[2].At(px, py);
    for (int y = y0; y < y1;
         ++y, left0 += edges[0].StepY(), left1 += edges[1].StepY(), left2 += edges[2].StepY()) {
        std::int64_t e0 = left0, e1 = left1, e2 = left2;
        // A wide triangle finds the run of pixels inside all three edges once a row; a narrow
        // one, where the divisions would cost more than they save, tests each pixel.
        int first = x0, last = x1;
        if (wide) {
            Narrow(e0, s0, x0, first, last);
            Narrow(e1, s1, x0, first, last);
            Narrow(e2, s2, x0, first, last);
        }
        if (clipped) ClipRow(state, y, x0, first, last);
        if (first >= last) continue;
        e0 += s0 * (first - x0);
        e1 += s1 * (first - x0);
        e2 += s2 * (first - x0);
        const size_t rowStart = static_cast<size_t>(y) * surface.width;
        for (int x = first; x < last; ++x, e0 += s0, e1 += s1, e2 += s2) {
            if ((e0 | e1 | e2) < 0) continue;
            const float l0 = static_cast<float>(e0 + edges[0].bias) * invArea;
            const float l1 = static_cast<float>(e1 + edges[1].bias) * invArea;
            const float l2 = 1 - l0 - l1;
            const size_t i = rowStart + static_cast<size_t>(x);
            // Depth first, so that a hidden pixel costs no more.
            const float z = v0.z * l0 + v1.z * l1 + v2.z * l2;
            if constexpr (kDepth) {
                if (!(z < depth[i])) continue;
            }
            const Lanes at = a0 * l0 + a1 * l1 + a2 * l2;
            Lanes c = c0 * l0 + c1 * l1 + c2 * l2;
            float r = 1;
            if constexpr (kPerspective) {
                r = 1 / at[2];
                c *= r;
            }
            if (minified) {
                const float u = at[0] * r, v = at[1] * r;
                if constexpr (kPerspective) {
                    footprint = Footprint(gradientX, gradientY, u, v, at[2],
                                          static_cast<float>(texture->width),
                                          static_cast<float>(texture->height));
                }
                c *= Trilinear(t.levels, texture->repeat, u, v, footprint);
            } else if (texture) {
                c *= Bilinear(texture->texels, texture->width, texture->height, texture->repeat,
                              at[0] * r, at[1] * r);
            }
            if (blend && c[3] >= 1) {
                c[3] = 1;  // what the blend makes of it, without reading what lies under it
            } else if (blend && !(c[3] > 0)) {
                continue;  // blended at no alpha, the pixel keeps what it had
            } else if (blend) {
                if constexpr (kFloats) {
                    c = Over(c, ToLanes(surface.floats[i]));
                } else {
                    c = Over(c, BytesToUnits(surface.bytes[i]));
                }
            }
            if constexpr (kFloats) {
                surface.floats[i] = {c[0], c[1], c[2], c[3]};
            } else {
                surface.bytes[i] = ToBytes(c);
            }
            if constexpr (kDepth) {
                if (depthWrite) depth[i] = z;
            }
        }
    }
}

template <bool kFloats, bool kDepth>
void DrawList::DrawFlat(const Triangle& t, const RasterSurface& surface, int row0, int row1) const {
    const int x0 = std::max(t.bounds.x0, 0), x1 = std::min(t.bounds.x1, surface.width);
    const int y0 = std::max({t.bounds.y0, 0, row0}),
              y1 = std::min({t.bounds.y1, surface.height, row1});
    if (x0 >= x1 || y0 >= y1) return;
    const RasterState& state = states_[static_cast<size_t>(t.state)];
    const Lanes c = ToLanes(t.colour);
    const bool blend = state.blend == BlendMode::Alpha;
    // A colour that is not blended, or blended at full alpha, hides what lies under it.
    const bool hides = !blend || c[3] >= 1;
    const Lanes shown = blend ? Over(c, Lanes{}) : c;
    const Color32 shownBytes = ToBytes(shown);
    // Over many byte pixels, what the blend makes of each byte of each channel is worked out
    // once (each lane of the blend depends on its own channel alone).
    const bool tabled = !kFloats && !hides && (x1 - x0) * (y1 - y0) >= 1024;
    std::array<std::array<std::uint8_t, 256>, 4> table;
    if (tabled) {
        for (int b = 0; b < 256; ++b) {
            const auto unit = static_cast<float>(b) * kByteToUnit;
            const Color32 o = ToBytes(Over(c, Lanes{unit, unit, unit, unit}));
            table[0][b] = o.r;
            table[1][b] = o.g;
            table[2][b] = o.b;
            table[3][b] = o.a;
        }
    }
    const auto put = [&](size_t i) {
        if constexpr (kFloats) {
            const Lanes o = hides ? shown : Over(c, ToLanes(surface.floats[i]));
            surface.floats[i] = {o[0], o[1], o[2], o[3]};
        } else if (hides) {
            surface.bytes[i] = shownBytes;
        } else if (tabled) {
            Color32& p = surface.bytes[i];
            p = {table[0][p.r], table[1][p.g], table[2][p.b], table[3][p.a]};
        } else {
            surface.bytes[i] = ToBytes(Over(c, BytesToUnits(surface.bytes[i])));
        }
    };
    const std::array<Edge, 3> edges = EdgesOf(t.v);
    // Depth runs over the screen as the general path interpolates it.
    const float invArea =
        1.0f / static_cast<float>(edges[0].At(t.v[0].x, t.v[0].y) + edges[0].bias);
    const float z0 = t.v[0].z, z1 = t.v[1].z, z2 = t.v[2].z;
    float* const depth = surface.depth;
    const bool depthWrite = state.depthWrite;
    const std::int64_t px = PixelCentre(x0), py = PixelCentre(y0);
    std::array<std::int64_t, 3> left{edges[0].At(px, py), edges[1].At(px, py), edges[2].At(px, py)};
    const bool clipped = state.region >= 0;
    for (int y = y0; y < y1; ++y) {
        int first = x0, last = x1;
        for (size_t e = 0; e < 3; ++e) Narrow(left[e], edges[e].StepX(), x0, first, last);
        if (clipped) ClipRow(state, y, x0, first, last);
        const size_t rowStart = static_cast<size_t>(y) * surface.width;
        if constexpr (kDepth) {
            std::int64_t e0 = left[0] + edges[0].StepX() * (first - x0);
            std::int64_t e1 = left[1] + edges[1].StepX() * (first - x0);
            for (int x = first; x < last; ++x, e0 += edges[0].StepX(), e1 += edges[1].StepX()) {
                const float l0 = static_cast<float>(e0 + edges[0].bias) * invArea;
                const float l1 = static_cast<float>(e1 + edges[1].bias) * invArea;
                const float z = z0 * l0 + z1 * l1 + z2 * (1 - l0 - l1);
                const size_t i = rowStart + static_cast<size_t>(x);
                if (!(z < depth[i])) continue;
                put(i);
                if (depthWrite) depth[i] = z;
            }
        } else {
            for (int x = first; x < last; ++x) put(rowStart + static_cast<size_t>(x));
        }
        for (size_t e = 0; e < 3; ++e) left[e] += edges[e].StepY();
    }
}

}  // namespace eng
