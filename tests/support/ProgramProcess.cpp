/*
 * Runs the built program as a child process, waits for it and returns its exit code.
 */
#include "support/ProgramProcess.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace testsupport {

int RunProgramProcess(const std::vector<std::string>& args) {
    std::string program = std::string(GLIMMER_BINARY_DIR) + "/src/app/glimmerfall";
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into `words`, which must not change until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    // A child ended by a signal has no exit code and also gives -1.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace testsupport
