#pragma once
// An asynchronous load that runs as a routine of its own, advanced once per frame by whoever
// hosts it: Run(request) is started once; IsDone, Progress and Error follow it.
#include <memory>
#include <string>

#include "engine/Routine.h"

namespace kit {

class LoadRequest {
public:
    virtual ~LoadRequest() = default;

    [[nodiscard]] bool IsDone() const { return done_; }
    // 1 once done, else the request's own progress from 0 to 1.
    [[nodiscard]] float Progress() const { return done_ ? 1.0f : OwnProgress(); }
    // Empty when none.
    [[nodiscard]] const std::string& Error() const { return error_; }

    // The request's routine; the request stays alive while it runs.
    static eng::Routine Run(std::shared_ptr<LoadRequest> request);

protected:
    virtual eng::Routine Load() = 0;
    [[nodiscard]] virtual float OwnProgress() const { return 0; }
    // Whether finishing succeeded; a failure without an error text reads "load finish [failed].".
    virtual bool Finish() { return error_.empty(); }
    void SetError(std::string error) { error_ = std::move(error); }

private:
    bool done_ = false;
    std::string error_;
};

// A request that ends at once with the given error (a load the manager cannot make).
class FailedLoadRequest : public LoadRequest {
public:
    explicit FailedLoadRequest(std::string error) : error_(std::move(error)) {}

protected:
    eng::Routine Load() override;

private:
    std::string error_;
};

}  // namespace kit
