/*
 * Passes pictures from the calling thread to one worker thread through a queue guarded by mutex_.
 * Write waits for the writer to be idle, queues a job and wakes Serve through queued_; Serve packs
 * and stores it with the lock released, then signals idle_. Paths that failed gather in failed_
 * until Finish takes them.
 */
#include "engine/render/CaptureWriter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/WriteFile.h"
#include "engine/gfx/PictureCodec.h"

namespace eng {

CaptureWriter::CaptureWriter(Store store)
    : store_(std::move(store)), thread_([this] { Serve(); }) {}

CaptureWriter::~CaptureWriter() {
    {
        // Set under the lock, so that Serve cannot test the flag, miss the change and then sleep
        // through the notification.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_one();
    thread_.join();
}

CaptureWriter& CaptureWriter::Shared() {
    static CaptureWriter& writer = *new CaptureWriter(&WriteFileAtomically);
    return writer;
}

void CaptureWriter::Write(std::filesystem::path path, RenderTarget::BytePixels pixels, int width,
                          int height) {
    {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: the last picture may be off the queue and still being
        // written.
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
        jobs_.push_back({std::move(path), std::move(pixels), width, height});
    }
    queued_.notify_one();
}

void CaptureWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

std::vector<std::filesystem::path> CaptureWriter::Finish() {
    Wait();
    const std::lock_guard lock(mutex_);
    return std::exchange(failed_, {});
}

void CaptureWriter::Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with nothing left to write
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before the lock is released, so a waiter never sees an empty queue and an idle
        // writer while a job is in hand.
        busy_ = true;
        lock.unlock();
        // A picture whose pixel count does not match its size is not encoded; it ends up among the
        // failed ones.
        const bool whole =
            job.pixels.size() == static_cast<size_t>(job.width) * static_cast<size_t>(job.height);
        const std::optional<std::string> bytes =
            whole ? picture::EncodePng(picture::PixelView::BottomRowFirst(
                                           reinterpret_cast<const std::uint8_t*>(job.pixels.data()),
                                           job.width, job.height),
                                       nullptr, picture::PngAlpha::Opaque, &workers_)
                  : std::nullopt;
        job.pixels =
            RenderTarget::BytePixels();  // freed once packed, before the slow flush to disk
        const bool stored = bytes && store_(job.path, *bytes);
        lock.lock();
        // Moved only now, since the store call above still needed the path.
        if (!stored) failed_.push_back(std::move(job.path));
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace eng
