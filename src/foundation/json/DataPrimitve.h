// A document node holding one plain value, or no value at all (kind Null, yet not the shared Null
// node). Its kind follows the value: see KindOf. Primitives never change once made.
#pragma once

#include "foundation/json/DataElement.h"

namespace foundation::json {

class DataPrimitve final : public DataElement {
public:
    DataPrimitve() = default;
    explicit DataPrimitve(DataValue value) : _value(std::move(value)) {}
    // A null pointer gives a primitive without a value.
    explicit DataPrimitve(const char* text);

    const DataValue& Value() const { return _value; }
    // The value through the general conversion to a 32-bit integer.
    std::int32_t ToInt() const;
    // The value's JSON text: numbers with "." as decimal point (reals in round-trip digits, NaN and
    // the infinities in double quotes), text as it is. Throws NotImplementedError for the other
    // String-kind values and InvalidOperationError for booleans and for no value.
    std::string GetFormattedString() const;
    // Appends GetFormattedString().
    void AppendFormattedString(std::string& out) const;

    // The value as plain text: text as it is, booleans "True" or "False", numbers in 15 (7 for a
    // float) significant digits, characters, dates and the like in their fixed text form, nothing
    // for no value.
    std::string ToString() const override;
    foundation::json::DataType DataType() const override { return KindOf(_value); }

private:
    DataValue _value;
};

}  // namespace foundation::json
