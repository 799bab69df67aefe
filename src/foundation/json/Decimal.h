// A 128-bit decimal number as documents hold it: a 96-bit unsigned mantissa, a sign and a scale of
// 0 to 28 decimal places. Whole numbers too large for 64 bits are read into it, and it keeps every
// digit it was given, so "1.50" stays "1.50".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/extensions/ObjectExtensions.h"

namespace foundation::json {

__extension__ typedef unsigned __int128 UInt128;
__extension__ typedef __int128 Int128;

class Decimal {
public:
    static constexpr int MaxScale = 28;
    // 2^96 - 1, the largest mantissa.
    static constexpr UInt128 MaxMantissa = (static_cast<UInt128>(1) << 96) - 1;

    constexpr Decimal() = default;
    // Any whole number whose magnitude fits the mantissa; nullopt otherwise.
    static std::optional<Decimal> FromInteger(Int128 value);
    // Plain decimal text: an optional "-", digits, optionally "." and more digits. Fraction digits
    // beyond the 28th place, or beyond what the mantissa holds, are rounded half to even. nullopt
    // when the text is not of that form or its whole part is too large.
    [[nodiscard]] static std::optional<Decimal> Parse(std::string_view text);
    // The double rounded to significantDigits digits, as a decimal; nullopt for NaN, infinities and
    // magnitudes beyond the mantissa.
    static std::optional<Decimal> FromDouble(double value, int significantDigits);

    bool IsZero() const { return mantissa_ == 0; }
    bool IsNegative() const { return negative_ && mantissa_ != 0; }
    int Scale() const { return scale_; }

    // Rounded to the nearest whole number, a half to the even neighbour.
    Int128 RoundToInteger() const;
    double ToDouble() const;
    // All stored digits, "." as decimal point, never an exponent.
    std::string ToString() const;

private:
    UInt128 mantissa_ = 0;
    bool negative_ = false;
    std::uint8_t scale_ = 0;
};

}  // namespace foundation::json

template <>
inline constexpr bool foundation::ObjectExtensions::IsDecimalType<foundation::json::Decimal> = true;
