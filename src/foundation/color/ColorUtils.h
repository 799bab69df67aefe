#pragma once
// Colour conversions: hexadecimal text, integer channels, hue, saturation and value, greys.
// Integer channels are a channel times 255, truncated.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace eng {
class Texture2D;
}

namespace foundation {

class ColorUtils {
public:
    // Upper-case hexadecimal bytes: red, green, blue and, with the flag, alpha.
    static std::string ColorToHex(eng::Color32 color, bool alpha);
    // "RRGGBB" or "RRGGBBAA" (more characters are ignored; no leading '#'); none for a text
    // shorter than 6 characters, of exactly 7, or with a character that is no hexadecimal digit.
    static std::optional<eng::Color> HexToColor(std::string_view text);
    // Each value / 255, not clamped.
    static eng::Color FromArgb(int alpha, int red, int green, int blue);
    static int R(eng::Color color);
    static int G(eng::Color color);
    static int B(eng::Color color);
    static int A(eng::Color color);
    // In degrees; a grey gives 0 and pure red 360.
    static float GetHue(eng::Color color);
    static void ColorToHSV(eng::Color color, double& hue, double& saturation, double& value);
    // An opaque colour; none when a channel would not fit a 32-bit integer.
    static std::optional<eng::Color> ColorFromHSV(double hue, double saturation, double value);
    // A light grey (107..183) and a dark grey (44..82) of the colour's luminance, alpha kept.
    static eng::Color RGB2GRAY(eng::Color color);
    static eng::Color RGB2GRAYBlack(eng::Color color);
    static eng::Color Opposite(eng::Color color);
    // Every pixel set to the colour; the caller applies the texture.
    static void SetTextureColor(eng::Texture2D& texture, eng::Color color);
};

}  // namespace foundation
