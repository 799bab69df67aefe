#include "foundation/json/NumberText.h"

#include <charconv>
#include <cmath>

namespace foundation::json::numbers {

namespace {

// A real in scientific form: sign, significant digits and the decimal exponent of the first.
struct Scientific {
    bool negative = false;
    char digits[24] = {};
    int count = 0;
    int exponent = 0;
};

// Splits what std::to_chars writes in scientific form, such as "-1.25e-07".
Scientific Split(const char* begin, const char* end) {
    Scientific number;
    const char* at = begin;
    if (*at == '-') {
        number.negative = true;
        ++at;
    }
    for (; at != end && *at != 'e'; ++at) {
        if (*at != '.') number.digits[number.count++] = *at;
    }
    ++at;  // 'e'
    const bool negativeExponent = *at == '-';
    for (++at; at != end; ++at) number.exponent = number.exponent * 10 + (*at - '0');
    if (negativeExponent) number.exponent = -number.exponent;
    while (number.count > 1 && number.digits[number.count - 1] == '0') --number.count;
    return number;
}

template <class T>
Scientific ToScientific(T value, int precision) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, precision - 1);
    return Split(buffer, result.ptr);
}

void Layout(std::string& out, const Scientific& number, int precision) {
    const std::string_view digits(number.digits, static_cast<std::size_t>(number.count));
    if (digits == "0") {
        out += '0';
        return;
    }
    if (number.negative) out += '-';
    const int exponent = number.exponent;
    if (exponent < -4 || exponent >= precision) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits.substr(1));
        }
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        char buffer[8];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr);
    } else if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out.append(digits);
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits.substr(0, whole));
            out += '.';
            out.append(digits.substr(whole));
        }
    }
}

template <class T>
bool AppendSpecial(std::string& out, T value) {
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
    } else {
        return false;
    }
    return true;
}

template <class T>
std::string General(T value, int precision) {
    std::string text;
    if (!AppendSpecial(text, value)) Layout(text, ToScientific(value, precision), precision);
    return text;
}

// The short digit count when its text reads back to the value, else the long one.
template <class T>
void AppendReadingBack(std::string& out, T value, int shortDigits, int longDigits) {
    std::string text;
    Layout(text, ToScientific(value, shortDigits), shortDigits);
    T back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    if (back == value) {
        out += text;
    } else {
        Layout(out, ToScientific(value, longDigits), longDigits);
    }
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

void AppendRoundTrip(std::string& out, double value) {
    if (AppendSpecial(out, value)) return;
    if (!std::isnormal(value) && value != 0) {
        AppendReadingBack(out, value, 15, 17);
        return;
    }
    // For a normal double the shortest text that reads back has at most 15 digits exactly when
    // the 15-digit text reads back, and then the two agree: no need to write and read that.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const Scientific shortest = Split(buffer, result.ptr);
    if (shortest.count <= 15) {
        Layout(out, shortest, 15);
    } else {
        Layout(out, ToScientific(value, 17), 17);
    }
}

void AppendRoundTrip(std::string& out, float value) {
    if (!AppendSpecial(out, value)) AppendReadingBack(out, value, 7, 9);
}

std::string FormatGeneral(double value) { return General(value, 15); }
std::string FormatGeneral(float value) { return General(value, 7); }
bool ParseReal(std::string_view text, double& out) { return Parse(text, out); }
bool ParseReal(std::string_view text, float& out) { return Parse(text, out); }

}  // namespace foundation::json::numbers
