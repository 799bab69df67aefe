#pragma once
// An asset load that finishes in the next SceneLoads phase (from the resources or an asset
// bundle). Result() is null until then, and stays null when nothing of that type was found.
#include <memory>

#include "engine/Asset.h"
#include "engine/AsyncOperation.h"

namespace eng {

class ResourceRequest : public AsyncOperation {
public:
    const std::shared_ptr<Asset>& Result() const { return result_; }
    template <class T>
    std::shared_ptr<T> ResultAs() const {
        return std::dynamic_pointer_cast<T>(result_);
    }

    // Used by the loaders: stores the result and completes the request.
    void Finish(std::shared_ptr<Asset> result) {
        result_ = std::move(result);
        Complete();
    }

private:
    std::shared_ptr<Asset> result_;
};

}  // namespace eng
