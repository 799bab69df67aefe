#pragma once
// Analytics sends wait here, in order, until the native consent process is done; then they go,
// and later sends go at once. At most kCapacity wait: beyond that the oldest is dropped, with one
// warning per run of the hold.
#include <cstddef>
#include <deque>
#include <functional>

namespace publishing {

class ConsentHold {
public:
    static constexpr std::size_t kCapacity = 200;

    void Send(std::function<void()> send);
    // Sends what waits, in order; from then on sends go at once.
    void Release();
    bool Released() const { return released_; }
    std::size_t Waiting() const { return waiting_.size(); }

private:
    std::deque<std::function<void()>> waiting_;
    bool released_ = false;
    bool warned_ = false;
};

}  // namespace publishing
