// Shaping and layout of UI texts, measured in layout units (no pixels): real advances, kerning and
// ligatures, line breaking, alignment, truncation, best fit, the fallback face for CJK text, and
// what happens without a readable font.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/text/FontSet.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"

namespace {

using eng::HorizontalOverflow;
using eng::TextAnchor;
using eng::TextLayout;
using eng::TextSettings;
using eng::VerticalOverflow;

// Shapes short strings, lays them out and checks glyph positions, line counts and sizes without
// drawing anything. Expected values are mostly built from widths and heights measured through the
// same path, so they do not depend on the font's exact numbers. Positions are relative to the
// rect's lower left corner with y upwards, so the first line has the highest baseline. The loaded
// faces are shared by the whole program: the layout tests skip when there is no font, and the font
// file tests replace the font and must put it back.
TextSettings Sized(float fontSize) {
    TextSettings settings;
    settings.fontSize = fontSize;
    return settings;
}

// Left out, the size is a rect of 0 x 0. Measuring that way relies on the default settings, which
// neither wrap nor drop lines that overflow.
TextLayout Lay(const std::string& text, const TextSettings& settings, eng::Vector2 size = {}) {
    return TextLayout::Make(eng::ShapedText::Shape(text), settings, size);
}

// The default size matches the Sized(20) used by the tests, so these widths can be compared
// directly with their layouts.
float Width(const std::string& text, float fontSize = 20) {
    return Lay(text, Sized(fontSize)).width;
}

// The glyphs of each line, by their baselines (top line first).
std::vector<int> GlyphsPerLine(const TextLayout& layout) {
    std::vector<int> counts;
    float baseline = 0;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        // Comparing floats exactly works because the glyphs of one line share one baseline. The
        // test for the first glyph is needed too: a first baseline of 0 would equal the starting
        // value and leave no count to add to. A line without glyphs leaves no entry, so "a\n\nb"
        // gives {1, 1}.
        if (i == 0 || layout.glyphs[i].pen.y != baseline) counts.push_back(0);
        baseline = layout.glyphs[i].pen.y;
        ++counts.back();
    }
    return counts;
}

class TextLayoutTest : public ::testing::Test {
protected:
    // A skip raised here also keeps the test's body from running, so the cases below can take a
    // main face for granted.
    void SetUp() override {
        if (!eng::FontSet::Instance().HasFont())
            GTEST_SKIP() << "no DejaVu Sans on this machine (install fonts-dejavu-core)";
    }
};

TEST_F(TextLayoutTest, ShapingUsesTheFontsAdvancesKerningAndLigatures) {
    // A proportional font: an i is narrower than a W, and widths scale with the size.
    EXPECT_LT(Width("iiii"), Width("WWWW"));
    // The width must double almost to the last bit, which advances rounded to whole units at each
    // size could not promise.
    EXPECT_FLOAT_EQ(Width("Glück", 40), 2 * Width("Glück", 20));
    // Kerning pulls A and V together.
    EXPECT_LT(Width("AV"), Width("A") + Width("V"));
    // The font's ligature draws "fi" as one glyph.
    EXPECT_EQ(eng::ShapedText::Shape("fi").glyphs.size(), 1u);
    EXPECT_EQ(Lay("fi", Sized(20)).glyphs.size(), 1u);
}

TEST_F(TextLayoutTest, WrappingBreaksAtSpacesBetweenCjkCharactersAndInsideOverlongWords) {
    // Measured between two letters, because a space at the end of a line may hang without
    // counting.
    const float space = Width("a b") - Width("ab");
    const float word = Width("word");
    const float han = Width("中");
    struct Case {
        const char* what;
        std::string text;
        float width;
        std::vector<int> glyphs;  // per line; spaces are not drawn
    };
    // The widths are set between two outcomes. Two words and one and a half spaces hold "word
    // word" but not a third word, giving {8, 4}; two and a half Chinese characters hold two, so
    // five of them split into {2, 2, 1}.
    const Case cases[] = {
        {"words that fit stay on one line", "word word", 2 * word + space, {8}},
        {"a line breaks at the last space that fits",
         "word word word",
         2 * word + space * 1.5f,
         {8, 4}},
        {"spaces past the edge hang and do not break", "word    word", word + space * 0.5f, {4, 4}},
        {"Chinese breaks between any two characters", "中文中文中", han * 2.5f, {2, 2, 1}},
        {"Korean too", "한국어한국어", Width("한국") * 1.2f, {2, 2, 2}},
        {"a word longer than a line breaks where it overflows",
         "abcdefgh",
         Width("abc") * 1.1f,
         {3, 3, 2}},
        {"a line break starts a line, whatever the width", "word\nword", 10 * word, {4, 4}},
        {"an empty line keeps its place", "a\n\nb", 10 * word, {1, 1}},
    };
    for (const Case& c : cases) {
        TextSettings settings = Sized(20);
        settings.horizontalOverflow = HorizontalOverflow::Wrap;
        // The height of 500 is ample, so only the width decides the result.
        const TextLayout layout = Lay(c.text, settings, {c.width, 500});
        EXPECT_EQ(GlyphsPerLine(layout), c.glyphs) << c.what;
        // The hanging spaces must stay out of the measured width, or the case with four spaces
        // would exceed its rect. The small allowance is for float sums.
        EXPECT_LE(layout.width, c.width + 1e-3f) << c.what;
    }
    TextSettings settings = Sized(20);
    settings.horizontalOverflow = HorizontalOverflow::Wrap;
    // GlyphsPerLine cannot see the empty line, so the layout's own count is checked here.
    EXPECT_EQ(Lay("a\n\nb", settings, {100, 100}).lines, 3) << "the empty line counts";
    // The limit is the text's own measured width, so a rounding difference between measuring and
    // wrapping would show up as a second line.
    EXPECT_EQ(Lay("word word", settings, {Width("word word"), 100}).lines, 1)
        << "a rect exactly as wide as the text holds it";
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    EXPECT_EQ(Lay("word word word", settings, {word, 100}).lines, 1) << "overflow never wraps";
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockOfLinesInTheRect) {
    const eng::Vector2 rect{200, 100};
    const TextLayout base = Lay("Hi", Sized(20), rect);
    const float width = base.width, height = base.height;
    // Ascent is given per unit of font size, hence the factor of 20. A line's pen sits this far
    // below its top.
    const float ascent = 20 * eng::FontSet::Instance().Ascent();
    struct Case {
        TextAnchor anchor;
        float x;    // the first pen
        float top;  // the top of the block
    };
    // The top is that of the whole block: 100 when it hangs from the rect's top, 50 plus half its
    // height when centred, and just its height when it stands on the bottom edge at 0.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 100},
        {TextAnchor::UpperCenter, (200 - width) / 2, 100},
        {TextAnchor::UpperRight, 200 - width, 100},
        {TextAnchor::MiddleLeft, 0, 50 + height / 2},
        {TextAnchor::MiddleCenter, (200 - width) / 2, 50 + height / 2},
        {TextAnchor::MiddleRight, 200 - width, 50 + height / 2},
        {TextAnchor::LowerLeft, 0, height},
        {TextAnchor::LowerCenter, (200 - width) / 2, height},
        {TextAnchor::LowerRight, 200 - width, height},
    };
    for (const Case& c : cases) {
        TextSettings settings = Sized(20);
        settings.alignment = c.anchor;
        const TextLayout layout = Lay("Hi", settings, rect);
        ASSERT_EQ(layout.glyphs.size(), 2u);
        EXPECT_NEAR(layout.glyphs[0].pen.x, c.x, 1e-3f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(layout.glyphs[0].pen.y, c.top - ascent, 1e-3f) << static_cast<int>(c.anchor);
    }
    // Each line of a paragraph is aligned on its own.
    TextSettings settings = Sized(20);
    settings.alignment = TextAnchor::UpperRight;
    const TextLayout two = Lay("i\nWWW", settings, rect);
    ASSERT_EQ(two.glyphs.size(), 4u);
    // Glyph 0 is the "i" and glyph 1 the first W. With both lines ending at the right edge, the
    // narrow one has to start further right.
    EXPECT_GT(two.glyphs[0].pen.x, two.glyphs[1].pen.x);
    EXPECT_NEAR(two.glyphs[0].pen.x + Width("i"), 200, 1e-3f);
}

TEST_F(TextLayoutTest, LineSpacingAndTruncationDecideTheLinesShown) {
    TextSettings settings = Sized(20);
    // The height of a single line serves as the unit for everything below.
    const float line = Lay("a", settings).height;
    const TextLayout three = Lay("a\nb\nc", settings, {100, 2.5f * line});
    EXPECT_EQ(GlyphsPerLine(three), (std::vector<int>{1, 1, 1})) << "overflow shows every line";
    EXPECT_NEAR(three.glyphs[0].pen.y - three.glyphs[1].pen.y, line, 1e-3f);
    EXPECT_NEAR(three.height, 3 * line, 1e-3f);

    settings.lineSpacing = 1.5f;
    const TextLayout spaced = Lay("a\nb", settings, {100, 100});
    EXPECT_NEAR(spaced.glyphs[0].pen.y - spaced.glyphs[1].pen.y, 1.5f * line, 1e-3f);
    // Spacing stretches the step between baselines, not the lines themselves: one step of 1.5 plus
    // one line of 1 makes 2.5.
    EXPECT_NEAR(spaced.height, 2.5f * line, 1e-3f);

    // Back to 1, so that the rect's height can again be counted in whole lines.
    settings.lineSpacing = 1;
    settings.verticalOverflow = VerticalOverflow::Truncate;
    // Two lines end at 2 and fit into 2.5; the third would end at 3 and is dropped whole, not cut.
    EXPECT_EQ(Lay("a\nb\nc", settings, {100, 2.5f * line}).glyphs.size(), 2u)
        << "truncation drops the lines that do not fit whole";
    EXPECT_EQ(Lay("a\nb\nc", settings, {100, 0.5f * line}).glyphs.size(), 0u);
    EXPECT_EQ(Lay("a\nb\nc", settings, {100, 0.5f * line}).lines, 3) << "all are counted";
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    // With best fit on, the 14 has no say: none of the expected sizes is 14.
    TextSettings settings = Sized(14);
    settings.bestFit = true;
    settings.minSize = 8;
    settings.maxSize = 60;
    struct Case {
        const char* what;
        HorizontalOverflow overflow;
        eng::Vector2 rect;
        float expected;  // 0: compute from the widths
    };
    const float at10 = Width("Best fit", 10);
    const float lineAt10 = Lay("Best fit", Sized(10)).height;
    // The factors leave room for one whole size and not the next. The width at 10 times 3.05
    // admits size 30, which needs 3.0, but not 31, which needs 3.1. For the height, 2.02 admits 20
    // but not 21. In the wrapping case only "Best", the wider word, has to fit the width.
    const Case cases[] = {
        {"a roomy rect takes the largest size", HorizontalOverflow::Overflow, {1000, 1000}, 60},
        {"too small for any size takes the smallest", HorizontalOverflow::Overflow, {5, 5}, 8},
        {"the width decides", HorizontalOverflow::Overflow, {at10 * 3.05f, 1000}, 30},
        {"the height decides", HorizontalOverflow::Overflow, {1000, lineAt10 * 2.02f}, 20},
        {"a wrapping text fits its words on lines",
         HorizontalOverflow::Wrap,
         {Width("Best", 40) * 1.01f, 1000},
         40},
    };
    for (const Case& c : cases) {
        settings.horizontalOverflow = c.overflow;
        EXPECT_EQ(Lay("Best fit", settings, c.rect).fontSize, c.expected) << c.what;
    }
    // The maximum is still 60, so the range is read as 60 to 70 and a roomy rect gives 70.
    settings.minSize = 70;  // the bounds the wrong way round are read in order
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    EXPECT_EQ(Lay("Best fit", settings, {1000, 1000}).fontSize, 70);
}

TEST_F(TextLayoutTest, CjkTextComesFromTheFallbackFaceAndUnknownGlyphsFromTheMissingBox) {
    // Lists the face of each glyph in order: 0 is the main face and 1 the fallback.
    const auto faces = [](const std::string& text) {
        std::vector<int> out;
        for (const eng::ShapedGlyph& g : eng::ShapedText::Shape(text).glyphs) out.push_back(g.face);
        return out;
    };
    // Face 0 as the answer means that no fallback covers the character, and the cases below would
    // then have nothing to test.
    if (eng::FontSet::Instance().FaceFor(U'中') == 0)
        GTEST_SKIP() << "no fallback font for Chinese (install fonts-wqy-microhei)";
    for (const char* text : {"中文", "繁體", "ひらがなカタカナ", "한국어"}) {
        for (const int face : faces(text)) EXPECT_EQ(face, 1) << text;
    }
    // The space follows the character before it into face 1, while the Latin b returns to face 0.
    EXPECT_EQ(faces("a中 b"), (std::vector<int>{0, 1, 1, 0}))
        << "a space among CJK characters stays in their run";
    // Tibetan is in neither face: the main face's missing-glyph box stands in.
    const eng::ShapedText missing = eng::ShapedText::Shape("\u0F40");
    ASSERT_EQ(missing.glyphs.size(), 1u);
    EXPECT_EQ(missing.glyphs[0].face, 0);
    // Glyph 0 is the box a font keeps for characters it lacks. Its advance must be positive, or
    // the next glyph would be drawn over it.
    EXPECT_EQ(missing.glyphs[0].glyph, 0u);
    EXPECT_GT(missing.glyphs[0].advance, 0);
}

TEST_F(TextLayoutTest, MalformedUtf8ReadsAsReplacementCharacters) {
    // In order: a lead byte with nothing after it, a byte that UTF-8 never uses, a three-byte
    // character cut short, a value above U+10FFFF, and continuation bytes without a lead. The "b"
    // is a literal of its own because it would otherwise be read as another hex digit of the
    // escape.
    for (const char* text : {"\xC3",
                             "a\xFF"
                             "b",
                             "\xE4\xB8", "\xF4\x90\x80\x80", "\x80\x80"}) {
        const eng::ShapedText shaped = eng::ShapedText::Shape(text);
        EXPECT_FALSE(shaped.glyphs.empty()) << "a character per bad sequence";
    }
    // The bad byte becomes one character and swallows neither neighbour: a, the replacement, b.
    EXPECT_EQ(eng::ShapedText::Shape("a\xFF"
                                     "b")
                  .glyphs.size(),
              3u);
}

TEST_F(TextLayoutTest, TheCacheRemakesALayoutOnlyWhenSomethingItReadsChanges) {
    eng::TextLayoutCache cache;
    TextSettings settings = Sized(20);
    const TextLayout* first = &cache.Get("one", settings, {100, 50});
    EXPECT_EQ(first->glyphs.size(), 3u);
    // The same text, settings and rect give back the very same layout object.
    EXPECT_EQ(&cache.Get("one", settings, {100, 50}), first);
    EXPECT_EQ(cache.Get("three", settings, {100, 50}).glyphs.size(), 5u);
    // From here one input changes at a time, first the alignment and then the rect's width. A
    // stale layout would leave the first pen at 0, or at the place that suits a width of 100.
    settings.alignment = TextAnchor::UpperRight;
    EXPECT_NEAR(cache.Get("three", settings, {100, 50}).glyphs[0].pen.x, 100 - Width("three"),
                1e-3f);
    EXPECT_NEAR(cache.Get("three", settings, {300, 50}).glyphs[0].pen.x, 300 - Width("three"),
                1e-3f);
}

// The faces are loaded for the whole program: each case puts DejaVu Sans back.
class FontFileTest : public ::testing::Test {
protected:
    // The destructor runs after each case, even one that a failed assertion ended early, so later
    // tests never inherit a missing or broken font.
    ~FontFileTest() override { eng::FontSet::UseFont({}); }
};

TEST_F(FontFileTest, WithoutAFontTextMeasuresHalfAnEmACharacterAndWarnsOnce) {
    eng::test::ConsoleCapture console;
    eng::FontSet::UseFont("no-such-folder/no-such-font.ttf");
    // Five characters of half of 20 make 50. The count is by character, not by byte, as the ü
    // takes two bytes in UTF-8. Each line is one font size high, so two lines make 40.
    EXPECT_FLOAT_EQ(Width("Glück"), 50);
    EXPECT_FLOAT_EQ(Lay("a\nb", Sized(20)).height, 40);
    EXPECT_TRUE(Lay("Glück", Sized(20)).glyphs.empty()) << "nothing to draw";
    // Several texts were measured by now, yet the warning is expected a single time.
    EXPECT_EQ(console.Count("Text: no font (DejaVu Sans) at 'no-such-folder/no-such-font.ttf'"), 1);
}

TEST_F(FontFileTest, AFontFileThatCannotBeReadIsNamedOnceAndDrawsNothing) {
    eng::test::TempFolder folder;
    // The stream is a temporary, closed at the end of the statement, so the text is fully written
    // before the font is loaded.
    std::ofstream(folder / "broken.ttf") << "not a font";
    eng::test::ConsoleCapture console;
    eng::FontSet::UseFont(folder / "broken.ttf");
    // The argument is the name that appears in the warning. Asking twice shows that the second
    // call still answers no but stays silent.
    EXPECT_FALSE(eng::FontSet::Instance().HasFont("Title"));
    EXPECT_FALSE(eng::FontSet::Instance().HasFont("Title"));
    EXPECT_EQ(console.Count("Text 'Title': the font file '" + (folder / "broken.ttf").string() +
                            "' cannot be read; text draws nothing"),
              1);
    // Counts warnings of any wording, so a second one phrased differently would fail as well.
    EXPECT_EQ(console.Count(eng::LogKind::Warning), 1);
    EXPECT_TRUE(Lay("Title", Sized(20)).glyphs.empty());
}

}  // namespace
