// The glimmerfall program: the game over the shipped content folder, headless.
#include <malloc.h>

#include <string>
#include <vector>

#include "app/Program.h"

int main(int argc, char** argv) {
    // Pictures and render targets take buffers of several megabytes for a moment. The allocator
    // would raise its threshold for mapping such blocks each time one is freed, and then keep
    // later ones in a heap it cannot give back: a fixed threshold returns them to the system at
    // once, which costs no measurable time.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    return app::RunProgram(std::vector<std::string>(argv + 1, argv + argc));
}
