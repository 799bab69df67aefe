/*
 * Converts the value held in a DataValue to a requested type. ConvertValue visits the held
 * alternative, ConvertHeld picks a helper by target type, and that helper picks its branch by
 * source type, all at compile time. Text goes through the parsers here, and integer results pass a
 * range check before they are cast. Failures come in three kinds: a pair of types with no
 * conversion is an InvalidCastError, unreadable text a FormatError, and a value beyond the target
 * an OverflowError.
 */
#include "foundation/json/DataConvert.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include "foundation/extensions/Utf8.h"
#include "foundation/json/DataErrors.h"
#include "foundation/json/NumberText.h"

namespace foundation::json {

namespace {

// C++ counts bool and char32_t as integral types; they are left out here because each has
// conversion rules of its own.
template <class T>
constexpr bool IsInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char32_t>;

[[noreturn]] void ThrowCast(const char* from, const char* to) {
    throw InvalidCastError(std::string("cannot convert ") + from + " to " + to);
}

template <class T>
const char* TargetName() {
    if constexpr (std::is_same_v<T, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<T, char32_t>)
        return "Char";
    else
        return TypeNameOf(DataValue(T{}));
}

[[noreturn]] void ThrowOverflow(const char* to) {
    throw OverflowError(std::string("value was either too large or too small for ") + to);
}

[[noreturn]] void ThrowFormat(std::string_view text, const char* to) {
    throw FormatError("text '" + std::string(text) + "' is not a valid " + to);
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result is a view into the caller's text, and it is empty when the text is all blanks.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class T>
T Narrow(Int128 value) {
    // Int128 holds the whole range of both the signed and the unsigned 64-bit types, so one
    // comparison serves every target: 300 for an 8-bit target and -1 for an unsigned one both
    // throw instead of wrapping.
    if (value < static_cast<Int128>(std::numeric_limits<T>::min()) ||
        value > static_cast<Int128>(std::numeric_limits<T>::max())) {
        ThrowOverflow(TargetName<T>());
    }
    return static_cast<T>(value);
}

// Blanks, an optional sign, digits, blanks.
template <class T>
T ParseInteger(std::string_view raw) {
    const std::string_view text = Trim(raw);
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // Empty text, blanks alone and a lone sign all end up here.
    if (i == text.size()) ThrowFormat(raw, TargetName<T>());
    UInt128 magnitude = 0;
    for (; i < text.size(); ++i) {
        // Digits are still checked after the magnitude has stopped growing, so a very long number
        // with a letter at its end is a format error and not an overflow. Group separators and
        // decimal points are refused as well.
        if (!IsDigit(text[i])) ThrowFormat(raw, TargetName<T>());
        // Saturate well past every target's range; the range check below reports it.
        if (magnitude < (static_cast<UInt128>(1) << 100)) {
            magnitude = magnitude * 10 + static_cast<unsigned>(text[i] - '0');
        }
    }
    // The magnitude stays below 10 times 2^100, so neither the cast nor the negation can overflow.
    // The sign goes on before the range check, which lets "-128" fit a signed 8-bit target
    // although 128 does not.
    const auto value = static_cast<Int128>(magnitude);
    return Narrow<T>(negative ? -value : value);
}

// Blanks, an optional sign, digits with "," group separators in the whole part, optionally "."
// and digits, optionally (for reals) an exponent, blanks. Gives the plain form
// [-]digits[.digits][e[sign]digits] that the number readers take.
std::string CleanNumber(std::string_view raw, bool allowExponent, const char* target) {
    // For example, " -1,234.50 " becomes "-1234.50". Error messages quote the raw text, blanks
    // included.
    const std::string_view text = Trim(raw);
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    std::size_t digits = 0;
    // A comma is taken only after a first digit and is then dropped without a check of the group
    // size, so "1,23" reads as 123.
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits > 0)); ++i) {
        if (text[i] != ',') {
            plain += text[i];
            ++digits;
        }
    }
    if (i < text.size() && text[i] == '.') {
        if (digits == 0) plain += '0';  // the readers want a digit before the point
        plain += '.';
        // Fraction digits add to the same count, so ".5" passes and becomes "0.5", while a lone
        // "." has no digits and is refused below.
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits) plain += text[i];
    }
    if (digits == 0) ThrowFormat(raw, target);
    // Without allowExponent the "e" of "1e3" is left unread, and the check for leftover text below
    // turns it into a format error.
    if (allowExponent && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) plain += text[i++];
        std::size_t exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits) plain += text[i];
        if (exponentDigits == 0) ThrowFormat(raw, target);
    }
    if (i != text.size()) ThrowFormat(raw, target);
    return plain;
}

template <class T>
T ParseRealText(std::string_view raw) {
    const std::string_view text = Trim(raw);
    // These names must match in exact case, and they are tested first because CleanNumber refuses
    // letters in their place.
    if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<T>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
    T value{};
    // CleanNumber has already thrown for bad syntax, so a failure to read its plain form is
    // reported as a range error.
    if (!numbers::ParseReal(CleanNumber(raw, true, TargetName<T>()), value)) {
        ThrowOverflow(TargetName<T>());
    }
    return value;
}

Decimal ParseDecimalText(std::string_view raw) {
    const auto value = Decimal::Parse(CleanNumber(raw, false, "Decimal"));
    if (!value) ThrowOverflow("Decimal");
    return *value;
}

template <class S>
bool ToBool(const S& held) {
    if constexpr (std::is_same_v<S, std::string>) {
        const std::string_view text = Trim(held);
        // Setting bit 0x20 turns an ASCII capital into its small letter, so `word` must be given
        // in lower case. "TRUE" matches "true"; "1" matches neither word and is a format error.
        auto equalsIgnoringCase = [text](std::string_view word) {
            if (text.size() != word.size()) return false;
            for (std::size_t i = 0; i < word.size(); ++i) {
                if ((text[i] | 0x20) != word[i]) return false;
            }
            return true;
        };
        if (equalsIgnoringCase("true")) return true;
        if (equalsIgnoringCase("false")) return false;
        ThrowFormat(held, "Boolean");
    } else if constexpr (std::is_same_v<S, Decimal>) {
        return !held.IsZero();
    } else if constexpr (std::is_arithmetic_v<S> && !std::is_same_v<S, char32_t>) {
        // Any number other than zero is true, and so is NaN, since it compares unequal to 0.
        return held != 0;
    } else {
        ThrowCast(TypeNameOf(DataValue(held)), "Boolean");
    }
}

template <class S>
char32_t ToChar(const S& held) {
    if constexpr (std::is_same_v<S, std::string>) {
        const std::size_t length = foundation::utf8::SequenceLength(held);
        // The text must be exactly one code point and is not trimmed: " " is a space character,
        // while "ab", " a" and the empty text are format errors.
        if (length == 0 || length != held.size()) ThrowFormat(held, "Char");
        return foundation::utf8::Decode(held);
    } else if constexpr (IsInteger<S>) {
        // The sign is tested before the cast to unsigned, which would turn a negative number into
        // a large positive one.
        if (held < 0 || static_cast<std::uint64_t>(held) > 0x10FFFF) ThrowOverflow("Char");
        return static_cast<char32_t>(held);
    } else {
        ThrowCast(TypeNameOf(DataValue(held)), "Char");
    }
}

template <class T, class S>
T ToInteger(const S& held) {
    if constexpr (std::is_same_v<S, std::string>) {
        return ParseInteger<T>(held);
    } else if constexpr (std::is_same_v<S, bool>) {
        return held ? 1 : 0;
    } else if constexpr (std::is_same_v<S, char32_t> || IsInteger<S>) {
        // A character converts by its code point, so 'A' gives 65.
        return Narrow<T>(static_cast<Int128>(held));
    } else if constexpr (std::is_floating_point_v<S>) {
        // Rounding comes before the range check: 2.5 gives 2, 3.5 gives 4, and 255.4 still fits an
        // unsigned 8-bit target as 255.
        const double rounded = std::nearbyint(static_cast<double>(held));  // ties to even
        constexpr long double low = static_cast<long double>(std::numeric_limits<T>::min()) - 1.0L;
        constexpr long double high = static_cast<long double>(std::numeric_limits<T>::max()) + 1.0L;
        // Both bounds are exclusive and lie one beyond the range, -1 and 256 for an unsigned 8-bit
        // target. The test is written as a negation so that NaN, for which both comparisons are
        // false, throws too and never reaches the cast.
        if (!(rounded > low && rounded < high)) ThrowOverflow(TargetName<T>());
        return static_cast<T>(rounded);
    } else if constexpr (std::is_same_v<S, Decimal>) {
        // Rounds to a whole number first, then applies the same range check as the integer
        // sources.
        return Narrow<T>(held.RoundToInteger());
    } else {
        ThrowCast(TypeNameOf(DataValue(held)), TargetName<T>());
    }
}

template <class T, class S>
T ToReal(const S& held) {
    if constexpr (std::is_same_v<S, std::string>) {
        return ParseRealText<T>(held);
    } else if constexpr (std::is_same_v<S, bool>) {
        return held ? 1 : 0;
    } else if constexpr (std::is_same_v<S, Decimal>) {
        // A Decimal reaches float by way of double, so it can be rounded twice.
        return static_cast<T>(held.ToDouble());
    } else if constexpr (std::is_arithmetic_v<S> && !std::is_same_v<S, char32_t>) {
        return static_cast<T>(held);
    } else {
        ThrowCast(TypeNameOf(DataValue(held)), TargetName<T>());
    }
}

template <class S>
Decimal ToDecimal(const S& held) {
    if constexpr (std::is_same_v<S, std::string>) {
        return ParseDecimalText(held);
    } else if constexpr (std::is_same_v<S, bool>) {
        return *Decimal::FromInteger(held ? 1 : 0);
    } else if constexpr (IsInteger<S>) {
        return *Decimal::FromInteger(held);
    } else if constexpr (std::is_floating_point_v<S>) {
        // A real carries 15 (7 for a float) trustworthy digits.
        const auto value = Decimal::FromDouble(held, std::is_same_v<S, float> ? 7 : 15);
        // The conversion from a real can come back without a value, and that is reported as out of
        // range.
        if (!value) ThrowOverflow("Decimal");
        return *value;
    } else {
        ThrowCast(TypeNameOf(DataValue(held)), "Decimal");
    }
}

template <class T, class S>
T ConvertHeld(const S& held) {
    // An empty value gives the target's default, such as 0 or false, and never throws. The
    // same-type case has to come before the helpers, since ToChar and ToDecimal have no branch for
    // a source that already is a character or a Decimal and would throw a cast error. What is left
    // at the end is taken to be Decimal.
    if constexpr (std::is_same_v<S, std::monostate>)
        return T{};
    else if constexpr (std::is_same_v<S, T>)
        return held;
    else if constexpr (std::is_same_v<T, bool>)
        return ToBool(held);
    else if constexpr (std::is_same_v<T, char32_t>)
        return ToChar(held);
    else if constexpr (IsInteger<T>)
        return ToInteger<T>(held);
    else if constexpr (std::is_floating_point_v<T>)
        return ToReal<T>(held);
    else
        return ToDecimal(held);
}

}  // namespace

template <class T>
T ConvertValue(const DataValue& value) {
    return std::visit([](const auto& held) { return ConvertHeld<T>(held); }, value);
}

// The template's body is in this source file, so other files can link only to the targets
// instantiated here. A new target type needs a line in this list and a fitting branch in
// ConvertHeld.
template bool ConvertValue<bool>(const DataValue&);
template std::uint8_t ConvertValue<std::uint8_t>(const DataValue&);
template std::int8_t ConvertValue<std::int8_t>(const DataValue&);
template std::int16_t ConvertValue<std::int16_t>(const DataValue&);
template std::uint16_t ConvertValue<std::uint16_t>(const DataValue&);
template std::int32_t ConvertValue<std::int32_t>(const DataValue&);
template std::uint32_t ConvertValue<std::uint32_t>(const DataValue&);
template std::int64_t ConvertValue<std::int64_t>(const DataValue&);
template std::uint64_t ConvertValue<std::uint64_t>(const DataValue&);
template char32_t ConvertValue<char32_t>(const DataValue&);
template float ConvertValue<float>(const DataValue&);
template double ConvertValue<double>(const DataValue&);
template Decimal ConvertValue<Decimal>(const DataValue&);

}  // namespace foundation::json
