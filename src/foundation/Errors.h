#pragma once
// The error kinds that misuse of a foundation type raises. Invalid arguments and indexes out of
// range use the standard library's std::invalid_argument and std::out_of_range; the two kinds the
// standard library lacks are here.
#include <stdexcept>

namespace foundation {

// The object is not in a state that allows the call.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The call is not offered by this object at all.
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace foundation
