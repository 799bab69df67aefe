// The general conversion of a held value to a plain number, boolean or character. It reads the
// same on every machine: integers, reals and decimals convert into one another (a real to an
// integer rounds to the nearest, a half to the even neighbour); booleans are 1 and 0 and any
// non-zero number is true; text is read as the target type ("true"/"false" in any case for a
// boolean, exactly one character for a character); a character converts to and from an integer by
// its code. An empty value gives zero (false). A value outside the target's range is an
// OverflowError, text that does not read is a FormatError, every other pairing (a date to a
// number, a boolean to a character, a character to a real) is an InvalidCastError.
#pragma once

#include "foundation/json/DataValue.h"

namespace foundation::json {

// Defined for bool, the eight integer types, char32_t, float, double and Decimal.
template <class T>
T ConvertValue(const DataValue& value);

}  // namespace foundation::json
