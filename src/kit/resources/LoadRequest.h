#pragma once
// An asynchronous load advanced one Step at a time, once per frame by the routine Run makes, or
// by another request that drives it. A step that finishes the request sets IsDone, runs the
// finishing (a failure without an error of its own reads "load finish [failed]."), logs, and
// raises the completion handlers once. Stepping a finished request does nothing.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Routine.h"

namespace kit {

class LoadRequest {
public:
    using CompletedHandler = std::function<void(LoadRequest&)>;

    LoadRequest() = default;
    LoadRequest(const LoadRequest&) = delete;
    LoadRequest& operator=(const LoadRequest&) = delete;
    virtual ~LoadRequest() = default;

    // One step; true while the request has not finished.
    bool Step();
    [[nodiscard]] bool IsDone() const { return isDone_; }
    // 1 once done, else the request's own progress from 0 to 1.
    [[nodiscard]] float Progress() const { return isDone_ ? 1.0f : RequestProgress(); }
    // Empty when none.
    [[nodiscard]] const std::string& Error() const { return error_; }
    [[nodiscard]] bool HasError() const { return !error_.empty(); }
    // Stops the load; what that means depends on the kind. The request still finishes by
    // stepping.
    virtual void Abort() = 0;

    // Runs at the end, or at once when the request is done already; the id removes it.
    int AddOnCompleted(CompletedHandler handler);
    void RemoveOnCompleted(int id);

    // The routine that steps the request once per frame until it has finished.
    static eng::Routine Run(std::shared_ptr<LoadRequest> request);

protected:
    [[nodiscard]] virtual float RequestProgress() const = 0;
    // True once the load has finished.
    virtual bool LoadTick() = 0;
    // Whether the finished load succeeded.
    virtual bool LoadFinish() = 0;
    void SetError(std::string error) { error_ = std::move(error); }
    // The class name log lines begin with.
    [[nodiscard]] std::string ClassName() const;

private:
    bool isDone_ = false;
    std::string error_;
    int nextHandlerId_ = 0;
    std::vector<std::pair<int, CompletedHandler>> onCompleted_;
};

}  // namespace kit
