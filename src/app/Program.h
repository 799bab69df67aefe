#pragma once
// The glimmerfall program's run: its options (as after the program name), the game started and
// its frames stepped. Returns the exit status: 0 when the run went through, 2 for bad options or
// an input script that cannot be read, 1 when the data folder cannot be used or the script's
// replay fails.
#include <string>
#include <vector>

namespace app {

[[nodiscard]] int RunProgram(const std::vector<std::string>& args);

}  // namespace app
