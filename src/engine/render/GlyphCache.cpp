#include "engine/render/GlyphCache.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Console.h"
#include "engine/gfx/Texture2D.h"

namespace eng {

namespace {

constexpr const char* kFontFamily = "DejaVu Sans";

std::filesystem::path FindWithFontconfig() {
    std::filesystem::path found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFontFamily));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        // A match of another family is fontconfig's fallback, not the font asked for.
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(family)) == kFontFamily &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            found = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

}  // namespace

GlyphCache::~GlyphCache() { Close(); }

GlyphCache& GlyphCache::Instance() {
    static GlyphCache cache;
    return cache;
}

void GlyphCache::UseFont(std::filesystem::path file) {
    GlyphCache& cache = Instance();
    cache.Close();
    cache.configured_ = std::move(file);
}

void GlyphCache::Close() {
    glyphs_.clear();
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
    face_ = nullptr;
    library_ = nullptr;
    opened_ = false;
}

void GlyphCache::Open() {
    opened_ = true;
    const std::filesystem::path file = configured_.empty() ? FindWithFontconfig() : configured_;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (!file.empty() && FT_Init_FreeType(&library) == 0 &&
        FT_New_Face(library, file.c_str(), 0, &face) == 0) {
        library_ = library;
        face_ = face;
        return;
    }
    if (library) FT_Done_FreeType(library);
    Console::LogWarning(std::string("Text: no font (") + kFontFamily + ") at '" + file.string() +
                        "'; text draws nothing");
}

bool GlyphCache::HasFont() {
    if (!opened_) Open();
    return face_ != nullptr;
}

const Glyph* GlyphCache::Get(char32_t codePoint, int pixelSize) {
    if (!HasFont() || pixelSize < 1) return nullptr;
    pixelSize = std::min(pixelSize, 1024);
    const auto key = std::make_pair(codePoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    auto face = static_cast<FT_Face>(face_);
    Glyph glyph;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
        FT_Load_Char(face, codePoint, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.advance = static_cast<int>(slot->advance.x >> 6);
        const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
        if (w > 0 && h > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            std::vector<Color32> pixels(static_cast<size_t>(w) * h);
            for (int y = 0; y < h; ++y) {
                // FreeType's rows run from the top; textures' from the bottom.
                const unsigned char* row =
                    bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
                for (int x = 0; x < w; ++x)
                    pixels[static_cast<size_t>(h - 1 - y) * w + x] = {255, 255, 255, row[x]};
            }
            glyph.texture = std::make_shared<Texture2D>(w, h);
            glyph.texture->wrapMode = TextureWrapMode::Clamp;
            (void)glyph.texture->SetPixels32(pixels);
        }
    }
    return &glyphs_.emplace(key, std::move(glyph)).first->second;
}

}  // namespace eng
