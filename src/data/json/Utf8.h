// UTF-8 helpers shared by the JSON reader, the writer and the character conversions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace data::utf8 {

// Length of the well-formed UTF-8 sequence at the start of text (1 to 4), or 0 when the bytes
// there are not one: overlong forms, surrogates and code points above U+10FFFF are refused.
std::size_t SequenceLength(std::string_view text);
// The code point of a well-formed sequence of the given length.
char32_t Decode(std::string_view sequence);
// Appends the code point; a surrogate or a value above U+10FFFF appends U+FFFD instead.
void Append(std::string& out, char32_t codePoint);

}  // namespace data::utf8
