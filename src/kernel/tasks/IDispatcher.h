#pragma once
// Runs actions on the main thread: posted ones after a number of frames, sent ones at once.
#include <functional>

namespace kernel {

class IDispatcher {
public:
    virtual ~IDispatcher() = default;
    virtual void Post(std::function<void()> action, int minFrameDelay) = 0;
    virtual void Send(std::function<void()> action) = 0;
};

}  // namespace kernel
