// The plain values a document primitive can hold, and the node kinds of a document.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "foundation/json/DataScalars.h"
#include "foundation/json/Decimal.h"

namespace foundation::json {

// Kind of a document node; the values are stored in saved data, keep them.
enum class DataType : std::int32_t {
    String = 0,
    Number = 1,
    Object = 2,
    Array = 3,
    Boolean = 4,
    Null = 5
};

// A held value: empty (std::monostate) or one of nineteen scalar types. A character is a Unicode
// code point.
using DataValue =
    std::variant<std::monostate, bool, std::uint8_t, char32_t, Decimal, double, float, std::int32_t,
                 std::int64_t, std::int8_t, std::int16_t, std::string, std::uint32_t, std::uint64_t,
                 std::uint16_t, DateTime, DateTimeOffset, Guid, TimeSpan, Uri>;

// Empty is Null, a boolean Boolean, text and the non-numeric scalars String, every number Number.
DataType KindOf(const DataValue& value);
// The held type's name, for error messages.
const char* TypeNameOf(const DataValue& value);

}  // namespace foundation::json
