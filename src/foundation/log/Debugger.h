#pragma once
// Assertions for programming errors: a false condition logs its text as an Error line of the
// default module and throws AssertionFailed to the caller. Not for bad input, which is logged and
// answered with a null object or a failed outcome instead.
#include <stdexcept>
#include <string_view>

namespace foundation {

class AssertionFailed : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Debugger {
public:
    static void Assert(bool condition, std::string_view text) {
        if (!condition) Fail(text);
    }

private:
    [[noreturn]] static void Fail(std::string_view text);
};

}  // namespace foundation
