#pragma once
// Glyphs of the loaded faces (engine/text/FontSet.h), rasterised with FreeType into small white
// textures whose alpha is the glyph's coverage, kept per face, glyph and pixel size until the
// faces change. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

namespace eng {

class Texture2D;

struct Glyph {
    std::shared_ptr<Texture2D> texture;  // null for a glyph with no pixels (a space)
    int left = 0;                        // from the pen to the bitmap's left edge, in pixels
    int top = 0;                         // from the baseline up to the bitmap's top edge
};

class GlyphCache {
public:
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    static GlyphCache& Instance();

    // Null when the face is not loaded or the size is below a pixel.
    const Glyph* Get(int face, uint32_t glyph, int pixelSize);

private:
    GlyphCache() = default;

    uint64_t generation_ = 0;  // the faces' generation the glyphs come from
    std::map<std::tuple<int, uint32_t, int>, Glyph> glyphs_;
};

}  // namespace eng
