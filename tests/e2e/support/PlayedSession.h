#pragma once
// The desktop session (SessionRun.h) played once per test program, in this process, over a data
// folder that lasts as long as the program: the tests that only read what a session leaves share
// it, and whichever of them comes first plays it.
#include <filesystem>
#include <string>

namespace e2e {

struct PlayedSession {
    std::filesystem::path data;
    std::string failure;  // as PlaySession answers: empty when every run ended with status 0
};

const PlayedSession& DesktopSession();

}  // namespace e2e
