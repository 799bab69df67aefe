#pragma once
// Glyphs of the UI font, rasterised with FreeType into small white textures whose alpha is the
// glyph's coverage, kept per code point and pixel size. The font is DejaVu Sans: the path set with
// UseFont, else the one fontconfig finds. Without a font, one warning is logged and no glyph is
// made, so text draws nothing.
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

namespace eng {

class Texture2D;

struct Glyph {
    std::shared_ptr<Texture2D> texture;  // null for a glyph with no pixels (a space)
    int left = 0;                        // from the pen to the bitmap's left edge
    int top = 0;                         // from the baseline up to the bitmap's top edge
    int advance = 0;                     // the font's own advance, in pixels
};

class GlyphCache {
public:
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;
    ~GlyphCache();

    static GlyphCache& Instance();
    // Loads the font from `file` from now on (empty: search with fontconfig); forgets the glyphs.
    static void UseFont(std::filesystem::path file);

    // Whether a font is loaded (looked for at the first use).
    bool HasFont();
    // Null when there is no font.
    const Glyph* Get(char32_t codePoint, int pixelSize);

private:
    GlyphCache() = default;
    void Open();
    void Close();

    std::filesystem::path configured_;
    bool opened_ = false;
    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

}  // namespace eng
