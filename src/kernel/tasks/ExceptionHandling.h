#pragma once
// What an exception in a routine task's work does (the task factory's policy, copied into every
// task it makes):
//   ReportAsError  an Error line of the Tasks module; the task ends with Exception
//   Ignore         a Notice line of the Tasks module; the task ends with Exception
//   Raise          the task ends with Exception, then the exception goes on to the routine host
#include <cstdint>

namespace kernel {

enum class ExceptionHandling : int32_t { ReportAsError = 0, Ignore = 1, Raise = 2 };

}  // namespace kernel
