#pragma once
// The software rasteriser behind camera renders and screen captures: triangles in clip space,
// cut against the near and far planes (and a guard band around the view, so that snapped
// coordinates stay in range), drawn with one pixel rule. Pixel centres sit at +0.5; a pixel whose
// centre lies on an edge belongs to the triangle only when the edge is a top or left one, so two
// triangles sharing an edge draw its pixels once. Coordinates snap to 1/256 pixel and edges are
// tested in integers, so the result does not depend on how the rows are shared out.
//
// Work is split over threads by bands of rows (the run's kept helpers, DrawWorkers); every pixel
// sees the triangles in the order they were added, whatever the split.
//
// A textured triangle that shows its texture smaller than its texels somewhere is minified: it
// samples the texture's mip levels (made then, before the draw), blending the two levels nearest
// each pixel's footprint. Others sample the picture alone, bilinearly.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Geometry.h"
#include "engine/gfx/MipChain.h"

namespace eng {

// A picture the rasteriser reads: texels of four bytes (RGBA), rows from the bottom.
struct TextureSampler {
    const std::uint8_t* texels = nullptr;
    int width = 0;
    int height = 0;
    bool repeat = true;
    bool uniform = false;  // every texel the same, so that sampling it needs no filtering
    // The picture's levels when it has any (textures; not render targets or glyphs).
    MipChain* mips = nullptr;

    static TextureSampler Of(const std::uint8_t* texels, int width, int height, bool repeat,
                             MipChain* mips = nullptr);
};

enum class BlendMode { Opaque, Alpha };

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 past the end
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(PixelRect other) const;
};

// How the triangles that name it are drawn. The sampler must outlive the draw.
struct RasterState {
    const TextureSampler* texture = nullptr;  // null draws white
    BlendMode blend = BlendMode::Opaque;
    bool depthWrite = true;
    PixelRect clip;   // pixels outside are left alone
    int region = -1;  // a clip region of the list (AddClipRegion), or -1 for none
};

// A vertex before projection: a point in clip space (x, y over w in -1..1 cover the viewport,
// z over w in 0..1 runs from the near to the far plane), a texture coordinate and a colour.
struct ClipVertex {
    Vector4 position;
    Vector2 uv;
    Color color = Color::White();
};

// What is drawn into: colour in bytes or floats (one of the two), and a depth per pixel. A
// surface may owe its rows a fill, done by the draw band by band before anything is drawn there:
// every colour set to `fillBytes` or `fillFloats` (by the colours it has), every depth to the far
// plane.
struct RasterSurface {
    int width = 0;
    int height = 0;
    Color32* bytes = nullptr;
    Color* floats = nullptr;
    float* depth = nullptr;
    bool fillColour = false;
    Color32 fillBytes{};
    Color fillFloats{};
    bool fillDepth = false;
};

class DrawList {
public:
    // `viewport`: the pixels that clip space spans.
    explicit DrawList(Rect viewport) : viewport_(viewport) {}

    int AddState(const RasterState& state);
    // A convex region (corners in pixels, either way round) inside region `within` (-1 for
    // none): a state naming it draws only the pixels whose centres lie inside, by the same rule
    // as a triangle's edges. A region of no area holds no pixel.
    int AddClipRegion(std::span<const Vector2> corners, int within = -1);
    // Cuts the triangle by the planes, projects and snaps what is left; a triangle with a
    // non-finite coordinate is dropped and false returned.
    bool AddTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, int state);
    // The triangles of an indexed mesh, in order, as AddTriangle would add them one by one; the
    // indices must lie inside `vertices`.
    void AddTriangles(std::span<const ClipVertex> vertices, std::span<const int> indices,
                      int state);
    size_t TriangleCount() const { return triangles_.size(); }
    // Whether a triangle of the list writes depth.
    bool WritesDepth() const { return writesDepth_; }

    // Fills the rows the surface owes, then draws every triangle into it, in the order added.
    void Draw(const RasterSurface& surface) const;

private:
    struct ScreenVertex {
        std::int64_t x, y;  // 1/256 pixel
        float z;
        float invW;
        float u, v;   // over w
        Color color;  // over w
    };
    struct Triangle {
        ScreenVertex v[3];
        PixelRect bounds;
        int state;
        bool perspective;
        // One colour over the whole triangle (`colour`, with the texture's when that is
        // uniform): drawn as runs of that colour.
        bool flat;
        Color colour;
        // The texture's levels, the picture first, when the triangle minifies it; else empty.
        std::span<const MipLevel> levels;
    };
    // A side of a clip region, as a triangle's edge: pixels to its right are outside.
    struct Side {
        std::int64_t dx, dy, ax, ay, bias;
    };
    struct Region {
        size_t first, count;
    };

    // The planes (a bit each) the vertex lies outside of.
    static int Outside(const ClipVertex& v);
    ScreenVertex Project(const ClipVertex& p) const;
    void AddProjected(const ClipVertex* polygon, int count, int state);
    // `oneColour`: the colour of every vertex, or null when they differ.
    void AddProjected(const ScreenVertex* screen, int count, int state, const Color* oneColour);
    void DrawRows(const RasterSurface& surface, int row0, int row1) const;
    // Narrows [first, last) of row y to the pixels inside the state's clip region.
    void ClipRow(const RasterState& state, int y, int x0, int& first, int& last) const;
    template <bool kFloats, bool kDepth, bool kPerspective>
    void DrawTriangle(const Triangle& t, const RasterSurface& surface, int row0, int row1) const;
    template <bool kFloats, bool kDepth>
    void DrawFlat(const Triangle& t, const RasterSurface& surface, int row0, int row1) const;

    Rect viewport_;
    std::vector<RasterState> states_;
    std::vector<Triangle> triangles_;
    std::vector<Side> sides_;
    std::vector<Region> regions_;
    bool writesDepth_ = false;
};

}  // namespace eng
