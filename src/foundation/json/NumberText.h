// Number text that reads and writes the same on every machine: "." as decimal point, no group
// separators, whatever the device's locale.
#pragma once

#include <string>
#include <string_view>

namespace foundation::json::numbers {

// Appends the shortest of 15 or 17 significant digits (7 or 9 for a float) that reads back to
// the same value, in exponent form (1E+20, 1E-07) when the decimal exponent is below -4 or at
// least that digit count. NaN and the infinities give "NaN", "Infinity" and "-Infinity".
void AppendRoundTrip(std::string& out, double value);
void AppendRoundTrip(std::string& out, float value);
// The same layout with 15 (7 for a float) significant digits, for display text.
std::string FormatGeneral(double value);
std::string FormatGeneral(float value);

// Reads number text of the form [-]digits[.digits][(e|E)[+|-]digits], already checked, as a real.
// false when its magnitude is too large for the type; too small a magnitude reads as zero.
bool ParseReal(std::string_view text, double& out);
bool ParseReal(std::string_view text, float& out);

}  // namespace foundation::json::numbers
