/*
 * Splits a job into numbered chunks that the calling thread and sleeping helper threads claim one
 * by one. Run publishes the job under the mutex, wakes the helpers, takes chunks itself and then
 * waits until the finished count reaches the total. Serve copies the job's details under the same
 * mutex and works outside it.
 */
#include "engine/gfx/DrawWorkers.h"

namespace eng {

DrawWorkers& DrawWorkers::Shared() {
    static DrawWorkers& workers = *new DrawWorkers();
    return workers;
}

DrawWorkers::~DrawWorkers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void DrawWorkers::Run(int count, int helpers, const std::function<void(int)>& job) {
    if (count <= 0) return;
    std::uint32_t generation = 0;
    {
        const std::lock_guard lock(mutex_);
        generation = ++generation_;
        job_ = &job;
        count_ = count;
        finished_.store(0);
        next_.store(static_cast<std::uint64_t>(generation) << 32);
        while (static_cast<int>(threads_.size()) < helpers)
            threads_.emplace_back([this] { Serve(); });
    }
    if (helpers > 0) wake_.notify_all();
    TakeChunks(generation, count, job);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_.load() == count; });
    job_ = nullptr;
}

void DrawWorkers::Serve() {
    std::uint32_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        // A helper that wakes after its draw has ended finds job_ null and goes back to sleep.
        wake_.wait(lock, [&] { return stopping_ || (generation_ != seen && job_ != nullptr); });
        if (stopping_) return;
        seen = generation_;
        const std::function<void(int)>* job = job_;
        const int count = count_;
        lock.unlock();
        // The job stays valid while a chunk of its generation is unfinished, and only such a
        // chunk is ever run.
        TakeChunks(seen, count, *job);
        lock.lock();
    }
}

void DrawWorkers::TakeChunks(std::uint32_t generation, int count,
                             const std::function<void(int)>& job) {
    std::uint64_t next = next_.load();
    for (;;) {
        const auto chunk = static_cast<std::uint32_t>(next);
        if (next >> 32 != generation || chunk >= static_cast<std::uint32_t>(count)) return;
        // A failed exchange reloads next, so the generation and the chunk are checked again before
        // another try.
        if (!next_.compare_exchange_weak(next, next + 1)) continue;
        job(static_cast<int>(chunk));
        if (finished_.fetch_add(1) + 1 == count) {
            // Without the lock, this notice could fall between Run's check of the count and its
            // sleep, and be lost.
            const std::lock_guard lock(mutex_);
            done_.notify_all();
        }
        next = next_.load();
    }
}

}  // namespace eng
