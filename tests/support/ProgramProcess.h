#pragma once
// The built glimmerfall program run as a process of its own, for tests and benchmarks that look at
// whole runs from the outside (start-up cost, two processes giving the same data).
#include <string>
#include <vector>

namespace testsupport {

// Runs the program with `args` (its options) and waits for it: its exit status, or -1 when it
// could not be started or did not exit by itself.
int RunProgramProcess(const std::vector<std::string>& args);

}  // namespace testsupport
