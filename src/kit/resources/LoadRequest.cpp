#include "kit/resources/LoadRequest.h"

#include <algorithm>

#include "kit/resources/ResourceDebug.h"
#include "meta/RuntimeTypeName.h"

namespace kit {

bool LoadRequest::Step() {
    // A finished request is never finished twice: its completion would count a second time.
    if (isDone_) return false;
    if (!LoadTick()) return true;
    isDone_ = true;
    if (!LoadFinish() && error_.empty()) error_ = "load finish [failed].";
    ResourceDebug::Log("{0}->Step: finished, error [{1}]", ClassName(), error_);
    // Handlers may add or remove handlers, or drop the last owner of this request.
    const auto handlers = std::exchange(onCompleted_, {});
    for (const auto& [id, handler] : handlers) handler(*this);
    return false;
}

int LoadRequest::AddOnCompleted(CompletedHandler handler) {
    const int id = ++nextHandlerId_;
    if (isDone_) {
        handler(*this);
        return id;
    }
    onCompleted_.emplace_back(id, std::move(handler));
    return id;
}

void LoadRequest::RemoveOnCompleted(int id) {
    std::erase_if(onCompleted_, [id](const auto& entry) { return entry.first == id; });
}

eng::Routine LoadRequest::Run(std::shared_ptr<LoadRequest> request) {
    while (request->Step()) co_yield eng::NextFrame{};
}

std::string LoadRequest::ClassName() const { return meta::RuntimeShortName(typeid(*this)); }

}  // namespace kit
