#pragma once
// Helper threads kept for the whole run, which share the chunks of a large draw with the thread
// that asks for it. Starting threads for every draw cost more than a small picture costs to
// draw; and since the asking thread takes chunks itself, a draw never waits for a helper that has
// not been scheduled yet, only for chunks a helper has already begun.
//
// Threading: `Run` is called from one thread at a time (for the shared helpers, the main thread);
// `job` runs on that thread and on the helpers, once for each chunk, and must not call `Run`. A
// thread of its own that draws or packs pictures keeps helpers of its own.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class DrawWorkers {
public:
    DrawWorkers() = default;
    // Stops the helpers once they are idle; no `Run` may be under way.
    ~DrawWorkers();
    DrawWorkers(const DrawWorkers&) = delete;
    DrawWorkers& operator=(const DrawWorkers&) = delete;

    // The main thread's helpers; never destroyed, since helpers may still wait on it at exit.
    static DrawWorkers& Shared();

    // Calls `job(chunk)` for every chunk in [0, count), on the calling thread and on up to
    // `helpers` others, and returns once all have returned.
    void Run(int count, int helpers, const std::function<void(int)>& job);

private:
    void Serve();
    // Takes chunks of the draw of `generation` until none is left.
    void TakeChunks(std::uint32_t generation, int count, const std::function<void(int)>& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    std::uint32_t generation_ = 0;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0;
    bool stopping_ = false;
    // The draw's generation in the high half and its next chunk in the low half, so that a
    // helper that wakes late cannot take a chunk of a later draw as one of its own.
    std::atomic<std::uint64_t> next_{0};
    std::atomic<int> finished_{0};
};

}  // namespace eng
