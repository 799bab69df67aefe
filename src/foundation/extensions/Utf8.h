#pragma once
// UTF-8 steps for the text helpers: the length of the well-formed sequence at the start of a
// text, its code point, and appending a code point.
#include <cstddef>
#include <string>
#include <string_view>

namespace foundation::utf8 {

// 1 to 4 for a well-formed sequence at the start of text; 0 for an empty text, a stray or
// malformed byte, an overlong form, a surrogate or a value above U+10FFFF.
std::size_t SequenceLength(std::string_view text);
// The code point of a well-formed sequence (as long as SequenceLength says).
char32_t Decode(std::string_view sequence);
// Appends the code point; a surrogate or a value above U+10FFFF appends U+FFFD instead.
void Append(std::string& out, char32_t codePoint);
// Whether the byte continues a sequence rather than starting one.
constexpr bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace foundation::utf8
