#include "data/json/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace data::numbers {

namespace {

// Lays out significant digits d1 d2 ... with the decimal exponent of d1.
std::string Layout(bool negative, std::string digits, int exponent, int precision) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    if (digits == "0") return "0";
    std::string text = negative ? "-" : "";
    if (exponent < -4 || exponent >= precision) {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        const int magnitude = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) text += '0';
        text += std::to_string(magnitude);
    } else if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits;
            text.append(whole - digits.size(), '0');
        } else {
            text.append(digits, 0, whole);
            text += '.';
            text.append(digits, whole);
        }
    }
    return text;
}

template <class T>
const char* SpecialText(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return nullptr;
}

// Scientific text with the given significant digits, split into sign, digits and exponent.
template <class T>
std::string FormatDigits(T value, int precision) {
    char buffer[64] = {};  // zeroed: atoi below reads the exponent up to the terminator
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, precision - 1);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return Layout(sci.front() == '-', digits, std::atoi(sci.data() + e + 1), precision);
}

template <class T>
bool ReadsBack(T value, int precision) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, precision - 1);
    T back{};
    std::from_chars(buffer, result.ptr, back);
    return back == value;
}

template <class T>
std::string RoundTrip(T value, int shortDigits, int longDigits) {
    if (const char* special = SpecialText(value)) return special;
    const int precision = ReadsBack(value, shortDigits) ? shortDigits : longDigits;
    return FormatDigits(value, precision);
}

template <class T>
std::string General(T value, int precision) {
    if (const char* special = SpecialText(value)) return special;
    return FormatDigits(value, precision);
}

// Decimal exponent of the first non-zero digit of checked number text; negative means the
// magnitude is below 1.
long LeadingExponent(std::string_view text) {
    std::size_t i = text.front() == '-' ? 1 : 0;
    long wholeDigits = 0;
    long firstNonZero = 0;  // digit exponent relative to the decimal point, once found
    bool found = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (!found && text[i] != '0') {
            found = true;
            firstNonZero = wholeDigits;
        }
        ++wholeDigits;
    }
    if (found) firstNonZero = wholeDigits - 1 - firstNonZero;
    if (i < text.size() && text[i] == '.') {
        long place = -1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, --place) {
            if (!found && text[i] != '0') {
                found = true;
                firstNonZero = place;
            }
        }
    }
    if (i < text.size()) {
        // Clamped: anything this far out is over- or underflow either way.
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        long exponent = 0;
        for (; i < text.size() && exponent < 100000; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        firstNonZero += negative ? -exponent : exponent;
    }
    return firstNonZero;
}

template <class T>
bool Parse(std::string_view text, T& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    if (result.ec != std::errc::result_out_of_range) return true;
    if (LeadingExponent(text) >= 0) return false;
    out = text.front() == '-' ? -T{0} : T{0};
    return true;
}

}  // namespace

std::string FormatRoundTrip(double value) { return RoundTrip(value, 15, 17); }
std::string FormatRoundTrip(float value) { return RoundTrip(value, 7, 9); }
std::string FormatGeneral(double value) { return General(value, 15); }
std::string FormatGeneral(float value) { return General(value, 7); }
bool ParseReal(std::string_view text, double& out) { return Parse(text, out); }
bool ParseReal(std::string_view text, float& out) { return Parse(text, out); }

}  // namespace data::numbers
