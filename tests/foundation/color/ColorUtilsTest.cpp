/*
 * Checks the colour conversions between float channels, 8-bit channels, hex text and hue,
 * saturation and value. Most expected values are written as n / 255 because these helpers work in
 * whole 8-bit steps, and the tests pin which way each conversion rounds. Input that cannot be
 * converted gives an empty optional rather than an error, and one shared helper compares both
 * outcomes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/gfx/Texture2D.h"
#include "foundation/color/ColorUtils.h"
#include "foundation/color/SimpleColor.h"
#include "foundation/extensions/ColorExtensions.h"

namespace {

using eng::Color;
using foundation::ColorUtils;

// Two absent colours count as a match. The assertion on presence leaves this helper at once when
// the sides differ, so the optionals are not read while empty; the calling test carries on with
// its next case.
void ExpectColor(std::optional<Color> got, std::optional<Color> want, const char* what) {
    ASSERT_EQ(got.has_value(), want.has_value()) << what;
    if (!got) return;
    EXPECT_NEAR(got->r, want->r, 1e-5f) << what;
    EXPECT_NEAR(got->g, want->g, 1e-5f) << what;
    EXPECT_NEAR(got->b, want->b, 1e-5f) << what;
    EXPECT_NEAR(got->a, want->a, 1e-5f) << what;
}

TEST(ColorUtilsTest, HexTextBothWays) {
    EXPECT_EQ(ColorUtils::ColorToHex({255, 128, 0, 64}, false), "FF8000");
    EXPECT_EQ(ColorUtils::ColorToHex({255, 128, 0, 64}, true), "FF800040");
    EXPECT_EQ(foundation::ColorExtensions::ToHex({1, 0, 0, 1}, true), "FF0000FF");
    // Channels are clamped and then truncated: 2 becomes FF, -1 becomes 00, and 0.5 * 255 = 127.5
    // becomes 7F.
    EXPECT_EQ(foundation::ColorExtensions::ToHex({2, -1, 0.5f, 1}, false), "FF007F");

    struct Case {
        const char* what;
        const char* text;
        std::optional<Color> color;
    };
    // Lengths of six and of eight or more are read, seven is refused. The digits 80 are 128, hence
    // 128 / 255.
    const Case cases[] = {
        {"six digits are opaque", "FF8000", Color{1, 128 / 255.0f, 0, 1}},
        {"eight digits carry alpha", "FF800080", Color{1, 128 / 255.0f, 0, 128 / 255.0f}},
        {"lower case", "ff8000", Color{1, 128 / 255.0f, 0, 1}},
        {"characters beyond eight are ignored", "00000000zz", Color{0, 0, 0, 0}},
        {"too short", "FF800", std::nullopt},
        {"seven characters", "FF80008", std::nullopt},
        {"a leading hash", "#FF8000", std::nullopt},
        {"no hex digit", "GG8000", std::nullopt},
        {"bad alpha digit", "FF8000X0", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) ExpectColor(ColorUtils::HexToColor(c.text), c.color, c.what);
}

TEST(ColorUtilsTest, HueSaturationAndValue) {
    struct Case {
        const char* what;
        Color color;
        double hue, saturation, value;
    };
    // Grey has no hue and reports 0, while pure red reports 360, so the two stay distinct. The
    // value of grey is 127 / 255 because 0.5 is truncated to 8 bits first.
    const Case cases[] = {
        {"grey", {0.5f, 0.5f, 0.5f, 1}, 0, 0, 127 / 255.0},
        {"black", {0, 0, 0, 1}, 0, 0, 0},
        {"pure red", {1, 0, 0, 1}, 360, 1, 1},
        {"yellow", {1, 1, 0, 1}, 60, 1, 1},
        {"green", {0, 1, 0, 1}, 120, 1, 1},
        {"cyan", {0, 1, 1, 1}, 180, 1, 1},
        {"blue", {0, 0, 1, 1}, 240, 1, 1},
        {"magenta", {1, 0, 1, 1}, 300, 1, 1},
    };
    for (const Case& c : cases) {
        // The results start at -1, which no case expects, so an output left unwritten fails the
        // test.
        double h = -1, s = -1, v = -1;
        ColorUtils::ColorToHSV(c.color, h, s, v);
        EXPECT_NEAR(ColorUtils::GetHue(c.color), c.hue, 1e-4) << c.what;
        EXPECT_NEAR(h, c.hue, 1e-4) << c.what;
        EXPECT_NEAR(s, c.saturation, 1e-9) << c.what;
        EXPECT_NEAR(v, c.value, 1e-9) << c.what;
    }
}

TEST(ColorUtilsTest, ColourFromHsvBySector) {
    const double big = 1e12;
    struct Case {
        const char* what;
        double hue, saturation, value;
        std::optional<Color> color;
    };
    // A sector is 60 degrees wide. A hue of -30 lies halfway through the last one, so blue is
    // 127.5, rounded to even as 128; that is the 0.5 + 0.5 / 255 expected here. Numbers too large
    // for 32 bits, infinities and NaN give no colour.
    const Case cases[] = {
        {"red", 0, 1, 1, Color{1, 0, 0, 1}},
        {"360 is sector 0 again", 360, 1, 1, Color{1, 0, 0, 1}},
        {"green", 120, 1, 1, Color{0, 1, 0, 1}},
        {"blue", 240, 1, 1, Color{0, 0, 1, 1}},
        {"half value halves to even", 0, 0, 0.5,
         Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"negative hues use the last sector", -30, 1, 1, Color{1, 0, 0.5f + 0.5f / 255, 1}},
        {"value beyond 32 bits", 0, 1, big, std::nullopt},
        {"hue beyond 32 bits of sectors", big * big, 1, 1, std::nullopt},
        {"not a number", std::nan(""), 1, 1, std::nullopt},
        {"infinite value", 0, 1, std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const Case& c : cases)
        ExpectColor(ColorUtils::ColorFromHSV(c.hue, c.saturation, c.value), c.color, c.what);
}

TEST(ColorUtilsTest, GreysOppositesAndChannels) {
    struct Case {
        const char* what;
        Color (*convert)(Color);
        Color input;
        Color expected;
    };
    // Both greys squeeze the input into a narrow band, 107..183 for the light one and 44..82 for
    // the dark one, so black and white remain distinguishable. For the opposite, 0.5 truncates to
    // 127 and 255 - 127 gives 128, while alpha is kept.
    const Case cases[] = {
        {"light grey of black",
         ColorUtils::RGB2GRAY,
         {0, 0, 0, 1},
         {107 / 255.0f, 107 / 255.0f, 107 / 255.0f, 1}},
        {"light grey of white",
         ColorUtils::RGB2GRAY,
         {1, 1, 1, 0.5f},
         {183 / 255.0f, 183 / 255.0f, 183 / 255.0f, 127 / 255.0f}},
        {"dark grey of black",
         ColorUtils::RGB2GRAYBlack,
         {0, 0, 0, 1},
         {44 / 255.0f, 44 / 255.0f, 44 / 255.0f, 1}},
        {"dark grey of white",
         ColorUtils::RGB2GRAYBlack,
         {1, 1, 1, 1},
         {82 / 255.0f, 82 / 255.0f, 82 / 255.0f, 1}},
        {"opposite", ColorUtils::Opposite, {1, 0, 0.5f, 1}, {0, 1, 128 / 255.0f, 1}},
    };
    for (const Case& c : cases) ExpectColor(c.convert(c.input), c.expected, c.what);
    EXPECT_EQ(ColorUtils::R({0.5f, 0, 0, 0}), 127);
    // A channel too large for an int stops at the largest int instead of overflowing.
    EXPECT_EQ(ColorUtils::A({0, 0, 0, 1e20f}), std::numeric_limits<int>::max());
    // Arguments come in the order alpha, red, green, blue and are divided by 255 without a clamp,
    // so 510 gives an alpha of 2.
    ExpectColor(ColorUtils::FromArgb(510, -255, 0, 255), Color{-1, 0, 1, 2}, "unclamped");

    eng::Texture2D texture(3, 2);
    ColorUtils::SetTextureColor(texture, {0, 1, 0, 1});
    for (const eng::Color32 p : texture.GetPixels32()) EXPECT_EQ(p, (eng::Color32{0, 255, 0, 255}));

    const foundation::SimpleColor simple =
        foundation::SimpleColor::GetSimpleColor({0.1f, 0.2f, 0.3f, 0.4f});
    // Exact equality holds because the channels stay floats; 0.1 would not survive a trip through
    // 8 bits.
    EXPECT_EQ(foundation::SimpleColor::GetEngineColor(simple), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

}  // namespace
