#include "kit/resources/LoadRequest.h"

namespace kit {

eng::Routine LoadRequest::Run(std::shared_ptr<LoadRequest> request) {
    if (request->done_) co_return;
    co_yield request->Load();
    if (!request->Finish() && request->error_.empty()) request->error_ = "load finish [failed].";
    request->done_ = true;
}

eng::Routine FailedLoadRequest::Load() {
    SetError(error_);
    co_return;
}

}  // namespace kit
