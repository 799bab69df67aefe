// The glimmerfall program: the game over the shipped content folder, headless.
#include <malloc.h>

#include <string>
#include <vector>

#include "app/Program.h"

int main(int argc, char** argv) {
    // Render targets and screen-sized pictures take buffers of several megabytes for a moment.
    // The allocator would raise its threshold for mapping such blocks each time one is freed, and
    // then keep later ones in a heap it cannot give back: a fixed threshold returns them to the
    // system at once. Smaller blocks (a picture's bands as it is packed) stay in the heap, reused.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    // Each heap (the main one and one for each thread that allocates: the draw workers, the
    // capture writer, the web and database threads) keeps 128 KB past its last block by default
    // when it gives memory back. Without that pad a played session peaks about 1.7 MB lower
    // (measured with tools/peakmem --session), and plays no slower.
    mallopt(M_TOP_PAD, 0);
    return app::RunProgram(std::vector<std::string>(argv + 1, argv + argc));
}
