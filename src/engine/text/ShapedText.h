#pragma once
// A text shaped with HarfBuzz over the loaded faces, at one em: the glyphs in logical order with
// their advances and offsets (kerning and ligatures applied), and where lines may break. Without a
// font every character is half an em wide and draws nothing, so headless layout still measures.
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

struct ShapedGlyph {
    uint32_t glyph = 0;  // the glyph's index in its face
    int face = -1;       // -1: nothing to draw (a line break, or no font)
    float advance = 0;   // in ems
    float xOffset = 0, yOffset = 0;
    bool space = false;      // a line may break after it, and it takes no width at a line's end
    bool cjk = false;        // a line may break between two of these
    bool lineBreak = false;  // a new line starts after it
};

struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    float ascent = 0.8f, descent = 0.2f;  // the main face's, in ems

    // Shapes `text` (UTF-8; a malformed sequence reads as U+FFFD) with the fonts of FontSet.
    static ShapedText Shape(std::string_view text);
};

}  // namespace eng
