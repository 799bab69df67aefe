#pragma once
// Packs screen captures into PNG files on a thread of its own, so that the game's frames go on
// while a picture is deflated and flushed to disk. Pictures are written one at a time, in the
// order they were handed in, each made opaque as a screen shows it; a file is either written whole
// or reported as failed. The packing uses helpers of the writer's own, not the main thread's. The
// writer holds one picture at a time: handing in the next waits until the last is written, so that
// a run of captures never holds more than one screen's pixels besides the one being drawn.
//
// Threading: `Write`, `Wait` and `Finish` are called from one thread (the main thread).
//
//   writer.Write(folder / "a.png", target->TakeBytes(), width, height);
//   ...                      // frames go on
//   writer.Wait();           // every file handed in is on disk (or failed)
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/gfx/DrawWorkers.h"
#include "engine/gfx/RenderTarget.h"

namespace eng {

class CaptureWriter {
public:
    // Stores a file's bytes; false when they could not be stored.
    using Store = std::function<bool(const std::filesystem::path&, std::string_view)>;

    // `store` runs on the writer's thread, one file at a time.
    explicit CaptureWriter(Store store);
    // Writes what is still queued, then stops the thread.
    ~CaptureWriter();
    CaptureWriter(const CaptureWriter&) = delete;
    CaptureWriter& operator=(const CaptureWriter&) = delete;

    // The captures of the run: each file written atomically (WriteFileAtomically). Never
    // destroyed: pictures still queued at exit are written by Finish, which the caller owes.
    static CaptureWriter& Shared();

    // Once the picture before it is written, takes the picture (rows from the bottom, as render
    // targets hold them) to be packed and stored at `path`; its pixels are freed once packed.
    void Write(std::filesystem::path path, RenderTarget::BytePixels pixels, int width, int height);
    // Returns once every queued picture has been stored or has failed.
    void Wait();
    // Waits as Wait does, then hands over the files that failed since the last call, in order.
    [[nodiscard]] std::vector<std::filesystem::path> Finish();

private:
    struct Job {
        std::filesystem::path path;
        RenderTarget::BytePixels pixels;
        int width = 0;
        int height = 0;
    };

    void Serve();

    Store store_;
    DrawWorkers workers_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;  // a job taken off the queue is being packed or stored
    bool stopping_ = false;
    std::vector<std::filesystem::path> failed_;
    // Started last, once everything it uses is made.
    std::thread thread_;
};

}  // namespace eng
