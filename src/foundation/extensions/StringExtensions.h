#pragma once
// Text helpers: emptiness, truncation for log lines, the short number form of scores and counts,
// byte encodings and title case. Texts are UTF-8; "characters" are code points.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

enum class TextEncoding { Ascii, Utf8 };

namespace StringExtensions {

// What ToByteArray uses when no encoding is given: 7-bit ASCII.
inline constexpr TextEncoding DefaultEncoding = TextEncoding::Ascii;

inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
inline bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
inline bool IsNullOrEmpty(const std::string* text) { return text == nullptr || text->empty(); }
inline bool IsNullOrEmpty(std::nullptr_t) { return true; }

// The text when it has at most maxLength characters; otherwise its first maxLength characters
// and "... TRUNCATED". A multi-byte character is never cut in half.
std::string SSubstring(std::string_view text, std::size_t maxLength);

// 999 -> "999", 1500 -> "1.500K", 12345 -> "12.3K", 1234567 -> "1.235M", 2147483647 -> "2.147G".
// The tier goes by the number, the quotient is rounded after, so 999999 -> "1000.0K" and
// 9999999 -> "10.000M". The decimal point is always a point whatever the machine's locale.
std::string KiloFormat(int32_t number);
// The integer form of the largest integer not above the number, saturated to the 32-bit range
// (not a number counts as 0).
std::string KiloFormat(float number);

// ASCII turns every character outside 7-bit ASCII (and every malformed byte) into '?'.
std::vector<uint8_t> ToByteArray(std::string_view text, TextEncoding encoding);
inline std::vector<uint8_t> ToByteArray(std::string_view text) {
    return ToByteArray(text, DefaultEncoding);
}

// Lower case, then each word's first letter in upper case: "hELLO wORLD" -> "Hello World".
std::string ToTitle(std::string_view text);

}  // namespace StringExtensions
}  // namespace foundation
