/*
 * Converts colours between float channels, hexadecimal text, integer channels,
 * hue/saturation/value and greys, without keeping any state. Much of the arithmetic runs on
 * integers: Channel scales a float by 255 and truncates, and FromArgb divides by 255 to get back,
 * so a colour that makes the round trip lands on a multiple of 1/255. HexToColor and ColorFromHSV
 * report unusable input as an empty optional.
 */
#include "foundation/color/ColorUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "engine/gfx/Texture2D.h"

namespace foundation {

namespace {

// Truncation toward zero that stays defined beyond the integer range and for NaN.
int Truncate(double value) {
    // NaN would pass through std::clamp unchanged, and casting it to int is undefined, so it is
    // answered first.
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Truncates rather than rounds: 0.5 gives 127.5 and so 127. Values outside 0..1 are not clamped to
// 0..255.
int Channel(float value) { return Truncate(static_cast<double>(value * 255.0f)); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Nearest integer, halves to even; none outside the 32-bit range.
std::optional<int> RoundToInt(double value) {
    const double rounded = std::nearbyint(value);  // the default rounding mode goes to even
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(rounded >= INT_MIN && rounded <= INT_MAX)) return std::nullopt;
    return static_cast<int>(rounded);
}

}  // namespace

std::string ColorUtils::ColorToHex(eng::Color32 color, bool alpha) {
    // Eight digits and the terminating null.
    char text[9];
    if (alpha) {
        std::snprintf(text, sizeof text, "%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
    } else {
        std::snprintf(text, sizeof text, "%02X%02X%02X", color.r, color.g, color.b);
    }
    return text;
}

std::optional<eng::Color> ColorUtils::HexToColor(std::string_view text) {
    if (text.size() < 6 || text.size() == 7) return std::nullopt;
    // Alpha starts opaque and stays so when the text supplies only three bytes.
    int bytes[4] = {0, 0, 0, 255};
    const int count = text.size() >= 8 ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        const int high = HexDigit(text[static_cast<size_t>(i) * 2]);
        const int low = HexDigit(text[static_cast<size_t>(i) * 2 + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = high * 16 + low;
    }
    return eng::Color{bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

eng::Color ColorUtils::FromArgb(int alpha, int red, int green, int blue) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

int ColorUtils::R(eng::Color color) { return Channel(color.r); }
int ColorUtils::G(eng::Color color) { return Channel(color.g); }
int ColorUtils::B(eng::Color color) { return Channel(color.b); }
int ColorUtils::A(eng::Color color) { return Channel(color.a); }

float ColorUtils::GetHue(eng::Color color) {
    const int r = R(color), g = G(color), b = B(color);
    const int max = std::max({r, g, b}) & 0xFF;
    const int min = std::min({r, g, b}) & 0xFF;
    if (max == min) return 0;
    const float delta = static_cast<float>(max - min);
    // Each is the channel's distance from the maximum as a share of the spread: 0 for the largest
    // channel, 1 for the smallest.
    const float rd = (max - r) / delta, gd = (max - g) / delta, bd = (max - b) / delta;
    float h = 0;
    // The offsets 6, 2 and 4 place red, green and blue a third of a circle apart. Red uses 6
    // rather than 0 to keep the result positive; magenta-leaning reds stay below 360,
    // yellow-leaning ones exceed it and are wrapped below.
    if (max == r) h = (bd + 6 - gd) * 60;
    if (max == g) h = (rd + 2 - bd) * 60;
    if (max == b) h = (gd + 4 - rd) * 60;
    if (h > 360) h -= 360;
    return h;
}

void ColorUtils::ColorToHSV(eng::Color color, double& hue, double& saturation, double& value) {
    const int r = R(color), g = G(color), b = B(color);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    hue = GetHue(color);
    // Black has no maximum to divide by, so its saturation is set to 0.
    saturation = max == 0 ? 0 : 1 - static_cast<double>(min) / max;
    value = max / 255.0;
}

std::optional<eng::Color> ColorUtils::ColorFromHSV(double hue, double saturation, double value) {
    const double turns = std::floor(hue / 60);
    // Checked before the cast to int, which is undefined for NaN or an out-of-range value.
    if (!(turns >= INT_MIN && turns <= INT_MAX)) return std::nullopt;
    const int sector = static_cast<int>(turns) % 6;
    // Position within the 60-degree sector, from 0 up to 1. Hue 90 with full saturation and value
    // gives sector 1 and f 0.5, so V is 255, P is 0, Q is 127.5 rounded to 128, and the colour is
    // (128, 255, 0).
    const double f = hue / 60 - turns;
    const double v = value * 255;
    const auto V = RoundToInt(v);
    const auto P = RoundToInt(v * (1 - saturation));
    const auto Q = RoundToInt(v * (1 - f * saturation));
    const auto T = RoundToInt(v * (1 - (1 - f) * saturation));
    if (!V || !P || !Q || !T) return std::nullopt;
    switch (sector) {
        case 0:
            return FromArgb(255, *V, *T, *P);
        case 1:
            return FromArgb(255, *Q, *V, *P);
        case 2:
            return FromArgb(255, *P, *V, *T);
        case 3:
            return FromArgb(255, *P, *Q, *V);
        case 4:
            return FromArgb(255, *T, *P, *V);
        default:
            return FromArgb(255, *V, *P, *Q);
    }
}

namespace {
float Luminance(eng::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
}  // namespace

eng::Color ColorUtils::RGB2GRAY(eng::Color color) {
    // Luminance is squeezed into 0.42..0.72 before scaling, so black gives 107 and white 183.
    const int grey = Truncate((0.3f * Luminance(color) + 0.42f) * 255);
    return FromArgb(Channel(color.a), grey, grey, grey);
}

eng::Color ColorUtils::RGB2GRAYBlack(eng::Color color) {
    const int grey = Truncate((0.3f * Luminance(color) + 0.35f) * 0.5f * 255);
    return FromArgb(Channel(color.a), grey, grey, grey);
}

eng::Color ColorUtils::Opposite(eng::Color color) {
    // Inverts the truncated integer channels, so 0.5 (127) becomes 128/255; alpha is not inverted.
    return FromArgb(A(color), 255 - R(color), 255 - G(color), 255 - B(color));
}

void ColorUtils::SetTextureColor(eng::Texture2D& texture, eng::Color color) {
    (void)texture.SetPixels(
        std::vector<eng::Color>(static_cast<size_t>(texture.Width()) * texture.Height(), color));
}

}  // namespace foundation
