/*
 * Looks glyphs up by face, index and pixel size, and has FreeType rasterise each one when it is
 * first asked for. Every call first compares FontSet's generation with the one the cache was
 * filled from and empties the cache when they differ. A pointer from Get is therefore good only
 * until a call that follows such a change; adding other glyphs does not move map entries.
 */
#include "engine/render/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

#include "engine/gfx/Texture2D.h"
#include "engine/text/FontSet.h"

namespace eng {

GlyphCache& GlyphCache::Instance() {
    static GlyphCache cache;
    return cache;
}

const Glyph* GlyphCache::Get(int faceIndex, uint32_t glyphIndex, int pixelSize) {
    const FontSet& fonts = FontSet::Instance();
    if (fonts.Generation() != generation_) {
        glyphs_.clear();
        generation_ = fonts.Generation();
    }
    FT_Face face = fonts.FreeTypeFace(faceIndex);
    if (!face || pixelSize < 1) return nullptr;
    // Clamped before the key is made, so sizes 1024 and 2000 share one entry.
    pixelSize = std::min(pixelSize, 1024);
    const auto key = std::make_tuple(faceIndex, glyphIndex, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    Glyph glyph;
    // If either call fails, the glyph stays empty but is stored all the same, so it is not tried
    // again in this generation.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
        FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
        if (w > 0 && h > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            std::vector<Color32> pixels(static_cast<size_t>(w) * h);
            // Source rows are stepped by pitch, which can differ from the width. With h = 3,
            // source row 0 lands in texture row 2.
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
