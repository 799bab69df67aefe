/*
 * Truncates, shortens and converts UTF-8 text. ToByteArray and ToTitle walk the text through Next,
 * which takes at least one byte whatever it meets, so their loops end on malformed input too. Both
 * KiloFormat forms share one path: a real is floored and clamped to an integer, then a tier table
 * picks divisor, decimals and suffix.
 */
#include "foundation/extensions/StringExtensions.h"

#include <locale.h>
#include <wctype.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cwctype>
#include <limits>

#include "foundation/extensions/Utf8.h"

namespace foundation::StringExtensions {

namespace {

struct CodePoint {
    char32_t value;
    std::size_t length;  // bytes taken from the text
    bool valid;
};

// The code point that starts at `pos`; a malformed byte is taken alone and marked invalid.
CodePoint Next(std::string_view text, std::size_t pos) {
    const std::string_view rest = text.substr(pos);
    const std::size_t length = utf8::SequenceLength(rest);
    if (length == 0) return {0xFFFD, 1, false};
    return {utf8::Decode(rest.substr(0, length)), length, true};
}

// Case mapping follows Unicode through the C.UTF-8 locale, whatever the program's own locale is;
// where that locale is missing only ASCII letters change case.
locale_t CaseLocale() {
    // newlocale gives a null handle on failure, which is what sends Lower, Upper and IsWordChar to
    // their ASCII branches.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

char32_t Lower(char32_t c) {
    if (const locale_t l = CaseLocale())
        return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), l));
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

char32_t Upper(char32_t c) {
    if (const locale_t l = CaseLocale())
        return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), l));
    return (c >= 'a' && c <= 'z') ? c - 32 : c;
}

bool IsWordChar(char32_t c) {
    // Apostrophes count as part of a word, so "don't" becomes "Don't" and not "Don'T".
    if (c == '\'' || c == U'\u2019') return true;
    if (const locale_t l = CaseLocale()) return iswalnum_l(static_cast<wint_t>(c), l) != 0;
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// One tier of the short number form: from `from` up, the number divided by `divisor` with
// `decimals` decimals and the suffix.
struct Tier {
    int32_t from;
    float divisor;
    int decimals;
    const char* suffix;
};

// Must stay in ascending order of `from`: KiloFormat scans from the end and takes the first tier
// that does not start above the number.
constexpr std::array<Tier, 5> kTiers = {{
    {1000, 1e3f, 3, "K"},
    {10000, 1e3f, 1, "K"},
    {1000000, 1e6f, 3, "M"},
    {10000000, 1e6f, 1, "M"},
    {1000000000, 1e9f, 3, "G"},
}};

std::string Fixed(float value, int decimals) {
    char buffer[48];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string SSubstring(std::string_view text, std::size_t maxLength) {
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (utf8::IsContinuation(static_cast<unsigned char>(text[pos]))) continue;
        // Cuts only where a further character starts: "héllo" with a limit of 2 stops at the first
        // "l", byte 3, and keeps "hé".
        if (characters == maxLength) return std::string(text.substr(0, pos)) + "... TRUNCATED";
        ++characters;
    }
    return std::string(text);
}

std::string KiloFormat(int32_t number) {
    // Negative numbers leave here too, so -5000 stays "-5000"; past this line the scan below is
    // sure to stop at a tier.
    if (number < kTiers[0].from) return std::to_string(number);
    std::size_t tier = kTiers.size() - 1;
    while (number < kTiers[tier].from) --tier;
    const Tier& t = kTiers[tier];
    return Fixed(static_cast<float>(number) / t.divisor, t.decimals) + t.suffix;
}

std::string KiloFormat(float number) {
    // The limits below are powers of two that a float holds exactly. The cast is undefined outside
    // them, so infinities and large values are clamped first.
    const float whole = std::floor(number);
    int32_t n = 0;
    if (std::isnan(whole)) {
        n = 0;
    } else if (whole >= 2147483648.0f) {
        n = std::numeric_limits<int32_t>::max();
    } else if (whole < -2147483648.0f) {
        n = std::numeric_limits<int32_t>::min();
    } else {
        n = static_cast<int32_t>(whole);
    }
    return KiloFormat(n);
}

std::vector<uint8_t> ToByteArray(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return std::vector<uint8_t>(text.begin(), text.end());
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const CodePoint c = Next(text, pos);
        // A valid two-byte letter gives a single '?', while two malformed bytes give two.
        bytes.push_back(c.valid && c.value < 0x80 ? static_cast<uint8_t>(c.value) : uint8_t{'?'});
        pos += c.length;
    }
    return bytes;
}

std::string ToTitle(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inWord = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const CodePoint c = Next(text, pos);
        if (!c.valid) {
            // A malformed byte is kept as it is and ends the word, so a letter after it is put in
            // upper case.
            out.append(text.substr(pos, c.length));
            inWord = false;
        } else {
            const char32_t lower = Lower(c.value);
            utf8::Append(out, inWord ? lower : Upper(lower));
            inWord = IsWordChar(c.value);
        }
        pos += c.length;
    }
    return out;
}

}  // namespace foundation::StringExtensions
