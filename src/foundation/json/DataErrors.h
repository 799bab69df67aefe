// Errors raised by the JSON document model. Lookups never raise; these come from parsing, from
// converting a node to a plain value it cannot hold, from writing a node that has no JSON form and
// from misused edit operations. Each kind is its own type so callers can catch exactly what they
// guard against.
#pragma once

#include <stdexcept>
#include <string>

namespace foundation::json {

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Malformed, empty or out-of-limits JSON text given to DataElement::Parse.
class JsonParseError : public DataError {
public:
    using DataError::DataError;
};

// A bad argument; ParamName() names the parameter.
class ArgumentError : public DataError {
public:
    ArgumentError(const std::string& message, std::string paramName);
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// An index outside a list's items.
class OutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

// A node or held value that cannot become the asked type at all.
class InvalidCastError : public DataError {
public:
    using DataError::DataError;
};

// A value outside the range of the asked type.
class OverflowError : public DataError {
public:
    using DataError::DataError;
};

// A text that does not read as the asked type.
class FormatError : public DataError {
public:
    using DataError::DataError;
};

// An operation the node's state does not allow, such as writing a value-less primitive.
class InvalidOperationError : public DataError {
public:
    using DataError::DataError;
};

// A held value type that has no JSON number or string form of its own.
class NotImplementedError : public DataError {
public:
    using DataError::DataError;
};

}  // namespace foundation::json
