/*
 * Lists the JSON scripts of the content folder and plays them in turn over one data folder, so
 * each run finds what the runs before it stored there. PlaySession stops at the first run whose
 * status is not 0.
 */
#include "SessionRun.h"

#include <algorithm>

#include "app/Program.h"
#include "support/ProgramProcess.h"

namespace e2e {

std::vector<std::filesystem::path> SessionScripts() {
    std::vector<std::filesystem::path> scripts;
    const std::filesystem::path folder = std::filesystem::path(GLIMMER_CONTENT_DIR) / "scripts";
    // With an error code the iterator does not throw on a folder it cannot open: the loop has no
    // entries and PlaySession returns "no session scripts".
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") scripts.push_back(entry.path());
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

int PlayScript(const std::filesystem::path& data, const std::filesystem::path& script,
               const SessionPlay& play) {
    std::vector<std::string> args{"--content", play.content.string(), "--data", data.string(),
                                  "--script",  script.string()};
    // The caller's options come last, after the three fixed pairs.
    args.insert(args.end(), play.extraArgs.begin(), play.extraArgs.end());
    return play.ownProcesses ? testsupport::RunProgramProcess(args) : app::RunProgram(args);
}

std::string PlaySession(const std::filesystem::path& data, const SessionPlay& play) {
    const std::vector<std::filesystem::path> scripts = SessionScripts();
    if (scripts.empty()) return "no session scripts";
    for (const std::filesystem::path& script : scripts) {
        const int status = PlayScript(data, script, play);
        if (status != 0)
            return script.filename().string() + " ended with status " + std::to_string(status);
    }
    return {};
}

}  // namespace e2e
