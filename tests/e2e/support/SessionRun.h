#pragma once
// A whole play session as the glimmerfall program gives it: the scripts of content/scripts played
// in name order over one data folder, each as a run of its own. The runs go through the program's
// entry in this process, or through the built program as processes of their own.
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

// The session's scripts, in name order.
std::vector<std::filesystem::path> SessionScripts();

// How a session is played: the content folder, options added to every run (as "--platform
// android"), and whether each run is a process of its own.
struct SessionPlay {
    std::filesystem::path content = GLIMMER_CONTENT_DIR;
    std::vector<std::string> extraArgs;
    bool ownProcesses = false;
};

// Plays one script over `data` as a run of its own; the run's exit status.
int PlayScript(const std::filesystem::path& data, const std::filesystem::path& script,
               const SessionPlay& play = {});

// Plays every script over `data`; empty when every run ended with status 0, else a line naming
// the script that failed and its status.
std::string PlaySession(const std::filesystem::path& data, const SessionPlay& play = {});

}  // namespace e2e
