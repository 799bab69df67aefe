/*
 * Forwards calls to the current ResourceStore; the two asynchronous ones queue a task there and
 * return an operation which that task completes.
 */
#include "engine/Resources.h"

#include <string>

#include "engine/ResourceStore.h"

namespace eng {

namespace {
// An operation that the resource store completes itself.
class DeferredOperation : public AsyncOperation {
public:
    void Finish() { Complete(); }
};
}  // namespace

std::shared_ptr<Asset> Resources::Load(std::string_view path, AssetTest test) {
    return ResourceStore::Current().Find(path, test);
}

bool Resources::Exists(std::string_view path) { return ResourceStore::Current().Exists(path); }

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view folder, AssetTest test) {
    return ResourceStore::Current().FindAll(folder, test);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, AssetTest test) {
    auto request = std::make_shared<ResourceRequest>();
    // The path is copied, as the caller's text may be gone when the task runs. The captured
    // request stays alive even if the caller drops it.
    ResourceStore::Current().Defer([request, path = std::string(path), test] {
        request->Finish(ResourceStore::Current().Find(path, test));
    });
    return request;
}

void Resources::UnloadAsset(const Asset& asset) { ResourceStore::Current().Forget(asset); }

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto operation = std::make_shared<DeferredOperation>();
    ResourceStore::Current().Defer([operation] {
        // Comes before Finish, so that whoever waits on the operation finds the unused assets
        // already dropped.
        ResourceStore::Current().ForgetUnused();
        operation->Finish();
    });
    return operation;
}

}  // namespace eng
