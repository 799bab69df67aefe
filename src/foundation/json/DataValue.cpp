/*
 * Sorts a held value into a node kind by its type and names that type through a table indexed by
 * its position in the variant.
 */
#include "foundation/json/DataValue.h"

#include <iterator>
#include <type_traits>

namespace foundation::json {

namespace {

// The language counts bool and char32_t as arithmetic, so this is true of both; KindOf has to test
// them first, or they would come out as Number.
template <class T>
constexpr bool IsNumber = std::is_arithmetic_v<T> || std::is_same_v<T, Decimal>;

}  // namespace

DataType KindOf(const DataValue& value) {
    return std::visit(
        [](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return DataType::Null;
            else if constexpr (std::is_same_v<T, bool>)
                return DataType::Boolean;
            else if constexpr (std::is_same_v<T, char32_t>)
                return DataType::String;
            else if constexpr (IsNumber<T>)
                return DataType::Number;
            else
                return DataType::String;
        },
        value);
}

const char* TypeNameOf(const DataValue& value) {
    // The order must follow the alternatives of DataValue, so index 4 is "Decimal". The assert
    // below notices a differing count, but not two swapped names.
    static constexpr const char* names[] = {
        "Empty",  "Boolean",  "Byte",           "Char",  "Decimal",  "Double", "Single",
        "Int32",  "Int64",    "SByte",          "Int16", "String",   "UInt32", "UInt64",
        "UInt16", "DateTime", "DateTimeOffset", "Guid",  "TimeSpan", "Uri"};
    static_assert(std::size(names) == std::variant_size_v<DataValue>);
    return names[value.index()];
}

}  // namespace foundation::json
