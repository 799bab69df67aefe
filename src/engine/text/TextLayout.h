#pragma once
// Where a text's glyphs go in a rect of a given size: lines broken at spaces and between Chinese,
// Japanese and Korean characters (a word longer than a line breaks where it overflows), aligned,
// truncated and sized as its settings ask. Positions are in the rect's units, from its lower-left
// corner, y up; each is a glyph's pen position on its baseline.
//
// TextLayoutCache keeps the last layouts and their shaping, so that a label whose text and rect do
// not change costs a comparison, and one whose rect alone changes is not shaped again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextTypes.h"

namespace eng {

struct PlacedGlyph {
    uint32_t glyph = 0;
    int face = 0;
    Vector2 pen;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // the drawn ones: lines cut by truncation are left out
    float fontSize = 0;               // the size laid out at (best fit's choice)
    int lines = 0;                    // all of them, shown or not
    float width = 0;                  // of the widest line, trailing spaces left out
    float height = 0;                 // of all the lines: first ascent to last descent

    // Lays `shaped` out for a rect of `size`.
    static TextLayout Make(const ShapedText& shaped, const TextSettings& settings, Vector2 size);
};

class TextLayoutCache {
public:
    const TextLayout& Get(std::string_view text, const TextSettings& settings, Vector2 size);

private:
    // A label is drawn, measured unwrapped and, when it wraps, measured wrapped: it keeps the
    // three.
    struct Entry {
        uint64_t used = 0;  // the call that last used it; 0: not made
        TextSettings settings;
        Vector2 size;
        TextLayout layout;
    };

    std::string text_;
    uint64_t generation_ = 0;
    bool shaped_ = false;
    ShapedText shapedText_;
    Entry entries_[3];
    uint64_t calls_ = 0;
};

}  // namespace eng
