#pragma once
// The message of the exception being handled, for log lines; call it inside a catch block.
#include <string>

namespace kernel {

std::string CurrentExceptionMessage();

}  // namespace kernel
