#pragma once
// Parsing of values kept as text in parameter rows and property lists. Numbers are read the same
// way on every machine, whatever the process locale: a point as decimal mark and no group
// separators. White space around the value is allowed. Nothing that does not parse throws: the
// result is empty instead.
#include <cstdint>
#include <optional>
#include <string_view>

namespace data {

struct InvariantParse {
    // An optional sign and decimal digits; a value outside 32 bits does not parse.
    static std::optional<int32_t> Int(std::string_view text);
    // An optional sign, digits with an optional point and an optional exponent; a value that is
    // not finite as a 32-bit float does not parse.
    static std::optional<float> Float(std::string_view text);
    // "true" or "false" in any letter case.
    static std::optional<bool> Bool(std::string_view text);
};

}  // namespace data
