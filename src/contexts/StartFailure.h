#pragma once
// How the start sequence reports a step that threw: a critical line, and the kernel's wait for the
// context services ends in a failure instead of waiting forever.
#include <string_view>

#include "platform/ioc/Command.h"

namespace kernel {

// Call inside a catch block.
void ReportStartFailure(std::string_view step);

// Runs body; an exception is reported and fails command, which ends the sequence.
template <class F>
void GuardStartStep(ioc::Command& command, std::string_view step, F&& body) {
    try {
        body();
    } catch (...) {
        ReportStartFailure(step);
        command.Fail();
    }
}

}  // namespace kernel
