#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/FontSet.h"

namespace eng {

namespace {

struct Line {
    size_t begin, end;
    float width;
};

struct Lines {
    std::vector<Line> lines;
    float width = 0;
    bool brokeWord = false;  // a word longer than a line was broken inside
};

// A little slack, so that a text laid out in a rect of exactly its own width does not wrap.
bool Beyond(float x, float limit) { return x > limit + std::fabs(limit) * 1e-5f + 1e-4f; }

// The width of glyphs [begin, end) at `size` without the spaces that end it, summed in order as
// the breaking summed it.
float Width(const std::vector<ShapedGlyph>& glyphs, size_t begin, size_t end, float size) {
    while (end > begin && glyphs[end - 1].space) --end;
    float x = 0;
    for (size_t i = begin; i < end; ++i) x += glyphs[i].advance * size;
    return x;
}

// Greedy breaking: a line takes glyphs while they fit, then breaks at its last chance (after a
// space, or between two CJK characters), else before the glyph that does not fit. Spaces hang
// past the edge; a glyph of no width (a mark) stays with its base.
Lines Break(const std::vector<ShapedGlyph>& glyphs, float size, float maxWidth) {
    Lines out;
    size_t start = 0, chance = 0;  // chance: where the next line may start (none while <= start)
    float x = 0;
    const auto close = [&](size_t end) {
        const float width = Width(glyphs, start, end, size);
        out.lines.push_back({start, end, width});
        out.width = std::max(out.width, width);
    };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const ShapedGlyph& glyph = glyphs[i];
        if (glyph.lineBreak) {
            close(i);
            start = i + 1;
            x = 0;
            continue;
        }
        if (i > start && glyphs[i - 1].cjk && glyph.cjk) chance = i;
        const float advance = glyph.advance * size;
        if (!glyph.space && advance > 0 && i > start && Beyond(x + advance, maxWidth)) {
            const bool inWord = chance <= start;
            const size_t end = inWord ? i : chance;
            out.brokeWord = out.brokeWord || inWord;
            close(end);
            start = end;
            x = 0;
            for (size_t k = start; k < i; ++k) x += glyphs[k].advance * size;
        }
        x += advance;
        if (glyph.space) chance = i + 1;
    }
    close(glyphs.size());
    return out;
}

}  // namespace

TextLayout TextLayout::Make(const ShapedText& shaped, const TextSettings& settings, Vector2 size) {
    TextLayout layout;
    const bool wrap = settings.horizontalOverflow == HorizontalOverflow::Wrap;
    const float maxWidth = wrap ? size.x : std::numeric_limits<float>::infinity();
    const float spacing = std::isfinite(settings.lineSpacing) ? settings.lineSpacing : 1;
    const float lineEm = shaped.ascent + shaped.descent;
    const auto heightOf = [&](size_t lines, float fontSize) {
        return lines == 0 ? 0 : fontSize * lineEm * (1 + static_cast<float>(lines - 1) * spacing);
    };

    float fontSize = settings.fontSize;
    if (settings.bestFit) {
        int low = std::clamp(std::min(settings.minSize, settings.maxSize), 1, 1024);
        int high = std::clamp(std::max(settings.minSize, settings.maxSize), 1, 1024);
        fontSize = static_cast<float>(low);
        // The largest size that fits; a text that fits at some size fits at every smaller one.
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            const auto s = static_cast<float>(middle);
            const Lines trial = Break(shaped.glyphs, s, maxWidth);
            const bool fits = !trial.brokeWord && !Beyond(trial.width, size.x) &&
                              !Beyond(heightOf(trial.lines.size(), s), size.y);
            if (fits) {
                fontSize = s;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    if (!(fontSize > 0) || !std::isfinite(fontSize)) return layout;

    const Lines lines = Break(shaped.glyphs, fontSize, maxWidth);
    layout.fontSize = fontSize;
    layout.lines = static_cast<int>(lines.lines.size());
    layout.width = lines.width;
    layout.height = heightOf(lines.lines.size(), fontSize);
    size_t shown = lines.lines.size();
    if (settings.verticalOverflow == VerticalOverflow::Truncate)
        while (shown > 0 && Beyond(heightOf(shown, fontSize), size.y)) --shown;

    const int anchor = std::clamp(static_cast<int>(settings.alignment), 0, 8);
    const int row = anchor / 3, column = anchor % 3;
    const float block = heightOf(shown, fontSize);
    const float top = row == 0 ? size.y : row == 1 ? (size.y + block) * 0.5f : block;
    const float step = fontSize * lineEm * spacing;
    for (size_t j = 0; j < shown; ++j) {
        const Line& line = lines.lines[j];
        const float baseline = top - fontSize * shaped.ascent - static_cast<float>(j) * step;
        float pen = column == 0   ? 0
                    : column == 1 ? (size.x - line.width) * 0.5f
                                  : size.x - line.width;
        for (size_t i = line.begin; i < line.end; ++i) {
            const ShapedGlyph& glyph = shaped.glyphs[i];
            if (glyph.face >= 0 && !glyph.space) {
                layout.glyphs.push_back(
                    {glyph.glyph,
                     glyph.face,
                     {pen + glyph.xOffset * fontSize, baseline + glyph.yOffset * fontSize}});
            }
            pen += glyph.advance * fontSize;
        }
    }
    return layout;
}

const TextLayout& TextLayoutCache::Get(std::string_view text, const TextSettings& settings,
                                       Vector2 size) {
    if (!shaped_ || text != text_ || FontSet::Instance().Generation() != generation_) {
        text_.assign(text);
        shapedText_ = ShapedText::Shape(text);
        generation_ = FontSet::Instance().Generation();  // after Shape, which may load the fonts
        shaped_ = true;
        for (Entry& entry : entries_) entry.used = 0;
    }
    ++calls_;
    Entry* oldest = &entries_[0];
    for (Entry& entry : entries_) {
        if (entry.used != 0 && entry.settings == settings && entry.size == size) {
            entry.used = calls_;
            return entry.layout;
        }
        if (entry.used < oldest->used) oldest = &entry;
    }
    *oldest = {calls_, settings, size, TextLayout::Make(shapedText_, settings, size)};
    return oldest->layout;
}

}  // namespace eng
