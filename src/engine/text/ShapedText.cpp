/*
 * Turns UTF-8 text into a flat list of glyphs measured in ems. The text is decoded to code points,
 * each is given a face by FontSet, and each line is cut into runs of one face that HarfBuzz shapes
 * in turn. Line breaks stay in the list as glyphs of their own. Without a font the list holds
 * placeholders of fixed width, so a caller still gets advances and breaks.
 */
#include "engine/text/ShapedText.h"

#include <hb.h>

#include "engine/text/FontSet.h"

namespace eng {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// Bad input gives replacement characters instead of an error. A stray continuation byte gives one,
// and so does a sequence cut short; the byte that cut it short is then read as a new lead byte.
std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> codes;
    // Each code point uses at least one byte, so the byte count is enough room.
    codes.reserve(text.size());
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i++);
        const int more = lead >= 0xF8   ? -1
                         : lead >= 0xF0 ? 3
                         : lead >= 0xE0 ? 2
                         : lead >= 0xC0 ? 1
                         : lead >= 0x80 ? -1
                                        : 0;
        if (more < 0) {
            codes.push_back(kReplacement);
            continue;
        }
        // The lead byte's payload: all of an ASCII byte, fewer bits the more bytes follow.
        char32_t code = more == 0 ? lead : lead & (0x7Fu >> (more + 1));
        // For E4 B8 AD the lead leaves 4; adding six bits at a time gives 0x138 and then 0x4E2D.
        int left = more;
        for (; left > 0 && i < text.size() && (byte(i) & 0xC0) == 0x80; --left)
            code = (code << 6) | (byte(i++) & 0x3Fu);
        codes.push_back(left > 0 || code > 0x10FFFF ? kReplacement : code);
    }
    return codes;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Han, kana, Hangul and their punctuation and full-width forms.
bool IsCjk(char32_t c) {
    // The ideographic space U+3000 is left out because IsSpace claims it, so no character is both.
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x2FDF) ||
           (c >= 0x3000 && c <= 0x303F && c != 0x3000) || (c >= 0x3040 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

ShapedGlyph Marked(ShapedGlyph glyph, char32_t code) {
    glyph.space = IsSpace(code);
    glyph.cjk = IsCjk(code);
    return glyph;
}

// One line's code points, in runs of the face that has their glyphs; each run is shaped with the
// whole line as its context.
void ShapeLine(const std::vector<char32_t>& codes, const std::vector<int>& faces, size_t begin,
               size_t end, const FontSet& fonts, hb_buffer_t* buffer,
               std::vector<ShapedGlyph>& out) {
    for (size_t start = begin; start < end;) {
        // The run takes the face of its first code point, even if that is a space. With faces 1,
        // 0, 1 for two Chinese characters around a space, the loop below takes all three into one
        // run of face 1.
        const int face = faces[start];
        size_t stop = start + 1;
        // A space belongs to the run it sits in, so that a line of Chinese is one run.
        while (stop < end && (faces[stop] == face || IsSpace(codes[stop]))) ++stop;
        // Clearing also resets direction, script and language, so they are guessed anew for each
        // run.
        hb_buffer_clear_contents(buffer);
        // HarfBuzz is given the whole line and told which part to shape, so letters that join or
        // combine see their neighbours across a run's edge. Clusters then count from the start of
        // the line, not of the run.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(codes.data() + begin),
                            static_cast<int>(end - begin), static_cast<unsigned>(start - begin),
                            static_cast<int>(stop - start));
        hb_buffer_guess_segment_properties(buffer);
        hb_font_t* font = fonts.ShapingFont(face);
        hb_shape(font, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        // Font units to ems: an advance of 1024 in a face of 2048 units per em becomes 0.5.
        const float em = 1 / fonts.UnitsPerEm(face);
        for (unsigned k = 0; k < count; ++k) {
            ShapedGlyph glyph;
            glyph.glyph = infos[k].codepoint;
            glyph.face = face;
            glyph.advance = static_cast<float>(positions[k].x_advance) * em;
            glyph.xOffset = static_cast<float>(positions[k].x_offset) * em;
            glyph.yOffset = static_cast<float>(positions[k].y_offset) * em;
            // Glyphs and code points need not match one to one. A ligature takes its marks from
            // the first code point of its cluster, and several glyphs from one code point share
            // the same marks.
            out.push_back(Marked(glyph, codes[begin + infos[k].cluster]));
        }
        start = stop;
    }
}

}  // namespace

ShapedText ShapedText::Shape(std::string_view text) {
    ShapedText shaped;
    const std::vector<char32_t> codes = Decode(text);
    shaped.glyphs.reserve(codes.size());
    FontSet& fonts = FontSet::Instance();
    // This call also loads the faces, so it has to come before Ascent and FaceFor.
    if (!fonts.HasFont()) {
        for (const char32_t code : codes) {
            ShapedGlyph glyph;
            glyph.lineBreak = code == U'\n';
            // Half an em for each code point and nothing for a newline: "ab" and a newline advance
            // 0.5, 0.5 and 0.
            glyph.advance = glyph.lineBreak ? 0 : 0.5f;
            shaped.glyphs.push_back(Marked(glyph, code));
        }
        return shaped;
    }
    shaped.ascent = fonts.Ascent();
    shaped.descent = fonts.Descent();
    std::vector<int> faces(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) faces[i] = fonts.FaceFor(codes[i]);
    hb_buffer_t* buffer = hb_buffer_create();
    // Each newline ends a line, and the text's end closes the last one, which may be empty. "a",
    // two newlines and "b" give a, break, break, b; an empty text gives no glyphs.
    for (size_t begin = 0;;) {
        size_t end = begin;
        while (end < codes.size() && codes[end] != U'\n') ++end;
        // The newline at `end` is left out, so HarfBuzz never has to shape it.
        ShapeLine(codes, faces, begin, end, fonts, buffer, shaped.glyphs);
        if (end == codes.size()) break;
        ShapedGlyph newline;
        newline.lineBreak = true;
        shaped.glyphs.push_back(newline);
        begin = end + 1;
    }
    hb_buffer_destroy(buffer);
    return shaped;
}

}  // namespace eng
