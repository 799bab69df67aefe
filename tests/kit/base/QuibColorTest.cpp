/*
 * Checks colour conversion between RGB and HSL in both directions, the blends built on hue, and
 * the engine's HSV conversions that the blend test relies on to build and measure its colours.
 * Hue, saturation and lightness all run from 0 to 1. Replacing a hue gives an opaque result
 * whatever alpha went in, while the two multiply forms differ in whose alpha survives.
 */
#include <gtest/gtest.h>

#include "engine/ColorConversions.h"
#include "kit/base/QuibColorBlend.h"
#include "kit/base/QuibColorConvert.h"

namespace kit {
namespace {

// Compares channel by channel with a small tolerance, since the conversions round in float. `what`
// names the failing case in the output.
void ExpectColor(eng::Color actual, eng::Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5) << what;
}

TEST(QuibColorConvertTest, RgbAndHsl) {
    struct Case {
        const char* what;
        eng::Color rgb;
        eng::Vector3 hsl;
    };
    // Hue is a fraction of a full turn, so blue at 240 of 360 degrees is 0.6667. Light cyan has
    // its largest channel at 1 and its smallest at 0.5: lightness is their mean 0.75, and
    // saturation is 0.5 / (2 - 1.5) = 1.
    const Case cases[] = {
        {"red", {1, 0, 0, 1}, {0, 1, 0.5f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f}},
        {"blue", {0, 0, 1, 1}, {0.6666667f, 1, 0.5f}},
        {"green", {0, 1, 0, 1}, {0.33333334f, 1, 0.5f}},
        {"light cyan", {0.5f, 1, 1, 1}, {0.5f, 1, 0.75f}},
    };
    for (const Case& c : cases) {
        const eng::Vector3 hsl = QuibColorConvert::Rgb2Hsl(c.rgb);
        EXPECT_NEAR(hsl.x, c.hsl.x, 1e-5) << c.what;
        EXPECT_NEAR(hsl.y, c.hsl.y, 1e-5) << c.what;
        EXPECT_NEAR(hsl.z, c.hsl.z, 1e-5) << c.what;
        // The way back starts from the table's HSL and not from the value just computed, so errors
        // in the two directions cannot cancel out.
        ExpectColor(QuibColorConvert::Hsl2Rgb(c.hsl), c.rgb, c.what);
    }
    ExpectColor(QuibColorConvert::Hsl2Rgb(0.7f, 0, 0.3f), {0.3f, 0.3f, 0.3f, 1},
                "no saturation, any hue");
    const eng::Vector3 halfClear = QuibColorConvert::Rgb2Hsl({1, 0, 0, 0.5f});
    EXPECT_EQ(halfClear.z, 0.5f) << "alpha is ignored";
}

TEST(QuibColorBlendTest, HueReplacementIsOpaque) {
    const eng::Color halfRed{1, 0, 0, 0.5f};
    ExpectColor(QuibColorBlend::ReplaceHue(halfRed, 2.0f / 3), {0, 0, 1, 1}, "red to blue");
    ExpectColor(QuibColorBlend::ReplaceHue(halfRed, eng::Color{0, 1, 0, 0.2f}), {0, 1, 0, 1},
                "the hue of another colour");
    ExpectColor(QuibColorBlend::Multiply({0.5f, 1, 1, 0.5f}, {0.5f, 0.5f, 1, 0.5f}),
                {0.25f, 0.5f, 1, 0.25f}, "multiply");
    // The second colour's alpha of 0 must have no effect here; the plain form would multiply it
    // in.
    ExpectColor(QuibColorBlend::Multiply_NoAlpha({0.5f, 1, 1, 0.5f}, {0.5f, 0.5f, 1, 0}),
                {0.25f, 0.5f, 1, 0.5f}, "multiply keeps A's alpha");
}

TEST(QuibColorBlendTest, SaturationAndValueFixes) {
    struct Case {
        const char* what;
        float saturation, value;
        float expectedSaturation, expectedValue;
    };
    // The expected numbers fit a threshold, a factor and an offset. Saturation 0.1 is under 0.2
    // and becomes 0.1 * 0.5 + 0.1 = 0.15; value 1 is over 0.8 and becomes 1 * 0.5 + 0.3 = 0.8.
    // Numbers on the other side of their threshold stay.
    const eng::Vector3 saturationFix{0.2f, 0.5f, 0.1f};
    const eng::Vector3 lightFix{0.8f, 0.5f, 0.3f};
    const Case cases[] = {
        {"low saturation is raised", 0.1f, 0.5f, 0.15f, 0.5f},
        {"saturation above the threshold stays", 0.3f, 0.5f, 0.3f, 0.5f},
        {"a bright value is lowered", 0.3f, 1, 0.3f, 0.8f},
    };
    for (const Case& c : cases) {
        // The source is built from HSV so that its saturation and value are known exactly. Its hue
        // of 0.1 must be gone from the result.
        const eng::Color source = eng::HsvToRgb(0.1f, c.saturation, c.value);
        const eng::Color result = QuibColorBlend::ReplaceHue(source, 0.5f, saturationFix, lightFix);
        const eng::Hsv hsv = eng::RgbToHsv(result);
        EXPECT_NEAR(hsv.h, 0.5f, 1e-4) << c.what;
        EXPECT_NEAR(hsv.s, c.expectedSaturation, 1e-4) << c.what;
        EXPECT_NEAR(hsv.v, c.expectedValue, 1e-4) << c.what;
        EXPECT_EQ(result.a, 1) << c.what;
    }
}

TEST(ColorConversionsTest, HsvRoundTrips) {
    // Black and white have no hue of their own. They still come back unchanged, because zero value
    // or zero saturation makes the hue irrelevant.
    const eng::Color colors[] = {
        {1, 0, 0, 1}, {0.2f, 0.6f, 0.4f, 1}, {0.9f, 0.1f, 0.7f, 1}, {0, 0, 0, 1}, {1, 1, 1, 1}};
    for (const eng::Color& color : colors) {
        const eng::Hsv hsv = eng::RgbToHsv(color);
        ExpectColor(eng::HsvToRgb(hsv.h, hsv.s, hsv.v), color, "round trip");
    }
}

}  // namespace
}  // namespace kit
