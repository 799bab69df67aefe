#pragma once
// An engine request that finishes later (a scene load, an asset bundle, a web transfer). Routines
// can wait on one; others poll IsDone or subscribe to its completion.
#include <functional>
#include <vector>

namespace eng {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool IsDone() const { return done_; }
    // 0 to 1.
    float Progress() const { return progress_; }
    // Runs `handler` once the operation is done, at once when it already is.
    void OnCompleted(std::function<void()> handler);

protected:
    void SetProgress(float progress) { progress_ = progress; }
    // Marks the operation done (progress 1) and tells the subscribers, once.
    void Complete();

private:
    bool done_ = false;
    float progress_ = 0;
    std::vector<std::function<void()>> completed_;
};

}  // namespace eng
