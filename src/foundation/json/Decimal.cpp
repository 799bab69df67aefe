/*
 * Builds, rounds and prints decimals whose value is the mantissa divided by ten to the power of
 * the scale. Parse is the centre: a double is first written out as plain decimal text and read
 * through it, and the way back to a double also goes through text. No factory returns a mantissa
 * above MaxMantissa, which leaves enough spare bits for the 128-bit steps here.
 */
#include "foundation/json/Decimal.h"

#include <charconv>
#include <cstdlib>

namespace foundation::json {

namespace {

// So that a Decimal held in a std::any counts as a number too.
[[maybe_unused]] const bool kHeldAsNumber =
    foundation::ObjectExtensions::RegisterDecimalType<Decimal>();

// Called with a scale, so at most 28; an exponent of 0 gives 1.
UInt128 PowerOfTen(int exponent) {
    UInt128 result = 1;
    for (int i = 0; i < exponent; ++i) result *= 10;
    return result;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<Decimal> Decimal::FromInteger(Int128 value) {
    // The cast comes before the negation because the lowest Int128 has no positive counterpart in
    // that type.
    const UInt128 magnitude =
        value < 0 ? -static_cast<UInt128>(value) : static_cast<UInt128>(value);
    if (magnitude > MaxMantissa) return std::nullopt;
    Decimal result;
    result.mantissa_ = magnitude;
    result.negative_ = value < 0;
    return result;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    Decimal result;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        result.negative_ = true;
        ++i;
    }
    const std::size_t wholeStart = i;
    while (i < text.size() && IsDigit(text[i])) {
        // The mantissa fits 96 bits before this step, so ten times it plus a digit still fits 128.
        // Testing the limit after each digit keeps that true.
        result.mantissa_ = result.mantissa_ * 10 + static_cast<unsigned>(text[i] - '0');
        if (result.mantissa_ > MaxMantissa) return std::nullopt;
        ++i;
    }
    const bool hasWhole = i > wholeStart;
    if (i == text.size()) {
        if (!hasWhole) return std::nullopt;
        return result;
    }
    if (text[i] != '.') return std::nullopt;
    ++i;
    const std::size_t fractionStart = i;
    // The whole tail is checked before any of it is used, so the loops below can take each
    // character for a digit.
    for (std::size_t j = i; j < text.size(); ++j) {
        if (!IsDigit(text[j])) return std::nullopt;
    }
    // Refuses "." and "-.", while "5." and ".5" are both accepted.
    if (!hasWhole && fractionStart == text.size()) return std::nullopt;
    // Take fraction digits while they fit, then round on the first digit left over.
    while (i < text.size() && result.scale_ < MaxScale) {
        // Worked out apart from the mantissa, so a digit that does not fit leaves mantissa and
        // scale as they were.
        const UInt128 next = result.mantissa_ * 10 + static_cast<unsigned>(text[i] - '0');
        if (next > MaxMantissa) break;
        result.mantissa_ = next;
        ++result.scale_;
        ++i;
    }
    if (i < text.size()) {
        const int first = text[i] - '0';
        bool restNonZero = false;
        for (std::size_t j = i + 1; j < text.size(); ++j)
            restNonZero = restNonZero || text[j] != '0';
        // A leftover "5" or "50" is an exact half and rounds up an odd mantissa only; "51" is more
        // than half and rounds up in either case.
        const bool odd = (result.mantissa_ & 1) != 0;
        if (first > 5 || (first == 5 && (restNonZero || odd))) {
            ++result.mantissa_;
            // Rounding up can itself pass the limit: 79228162514264337593543950335.5 has the
            // largest mantissa, which is odd, and ends here.
            if (result.mantissa_ > MaxMantissa) return std::nullopt;
        }
    }
    return result;
}

std::optional<Decimal> Decimal::FromDouble(double value, int significantDigits) {
    if (!(value - value == 0)) return std::nullopt;  // NaN or infinite
    char buffer[64] = {};  // zeroed: atoi below reads the exponent up to the terminator
    // The precision counts digits after the point, hence one less than asked for: with 15, 0.1
    // becomes 1.00000000000000e-01.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, significantDigits - 1);
    const std::string_view sci(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = sci.find('e');
    const bool negative = sci.front() == '-';
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (IsDigit(c)) digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // The value is 0.digits x 10^(exponent + 1).
    const int exponent = std::atoi(sci.data() + e + 1) + 1;
    // The mantissa holds 29 digits at most, so nothing refused here could have been parsed; it
    // also bounds the zeros appended below.
    if (exponent > 40) return std::nullopt;
    std::string plain = negative ? "-" : "";
    // The point falls before, behind or inside the digits: "15" becomes "0.0015" for exponent -2,
    // "1500" for 4 and "1.5" for 1.
    if (exponent <= 0) {
        plain += "0.";
        plain.append(static_cast<std::size_t>(-exponent), '0');
        plain += digits;
    } else if (static_cast<std::size_t>(exponent) >= digits.size()) {
        plain += digits;
        plain.append(static_cast<std::size_t>(exponent) - digits.size(), '0');
    } else {
        plain += digits.substr(0, static_cast<std::size_t>(exponent));
        plain += '.';
        plain += digits.substr(static_cast<std::size_t>(exponent));
    }
    return Parse(plain);
}

Int128 Decimal::RoundToInteger() const {
    const UInt128 divisor = PowerOfTen(scale_);
    UInt128 whole = mantissa_ / divisor;
    const UInt128 rest = mantissa_ % divisor;
    const UInt128 doubled = rest * 2;
    // For 2.5, whole is 2 and doubled equals the divisor 10, so the even 2 stays; 3.5 goes up to
    // 4.
    if (doubled > divisor || (doubled == divisor && (whole & 1) != 0)) ++whole;
    const Int128 magnitude = static_cast<Int128>(whole);
    return negative_ ? -magnitude : magnitude;
}

double Decimal::ToDouble() const {
    const std::string text = ToString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Decimal::ToString() const {
    std::string digits;
    UInt128 rest = mantissa_;
    // The body runs at least once, so zero gives "0" and not an empty string.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
        rest /= 10;
    } while (rest != 0);
    // Makes sure a digit stands before the point: mantissa 5 with scale 3 is padded to "0005" and
    // then becomes "0.005".
    if (digits.size() <= scale_) digits.insert(0, scale_ + 1 - digits.size(), '0');
    if (scale_ > 0) digits.insert(digits.size() - scale_, 1, '.');
    if (IsNegative()) digits.insert(0, 1, '-');
    return digits;
}

}  // namespace foundation::json
