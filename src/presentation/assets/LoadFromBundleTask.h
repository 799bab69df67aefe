#pragma once
// One asynchronous asset load of the bundle asset manager: waits for the catalogue, gets the
// asset's bundle (downloading it when needed), loads the asset from it, and falls back to the
// packed resources when the path has no bundle, the bundle cannot be had or lacks the asset.
// It ends Done with the asset of type T, or with no result when the path is found nowhere. Its
// routine runs on the asset manager; its progress is that of the load from the bundle.
#include <memory>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/ResourceRequest.h"
#include "engine/Resources.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/text/Format.h"
#include "kernel/tasks/EnumerableAction.h"
#include "kernel/tasks/RoutineTask.h"
#include "presentation/assets/AssetManager.h"

namespace presentation {

template <class T>
class LoadFromBundleTask : public kernel::RoutineTask<std::shared_ptr<T>> {
public:
    LoadFromBundleTask(AssetManager& manager, std::string path);

    float Progress() const override { return _bundleRequest ? _bundleRequest->Progress() : 0; }

private:
    eng::Routine Load();
    // Takes the fallback's asset as the result.
    eng::Routine LoadLocally();

    std::shared_ptr<eng::ResourceRequest> _bundleRequest;
    std::shared_ptr<eng::ResourceRequest> _request;
    std::shared_ptr<eng::AssetBundle> _bundle;
    AssetManager* manager_;
    std::string path_;
};

template <class T>
LoadFromBundleTask<T>::LoadFromBundleTask(AssetManager& manager, std::string path)
    : manager_(&manager), path_(std::move(path)) {
    this->ExceptionHandling = manager.exceptionHandling;
    this->Init(&manager,
               kernel::EnumerableAction::Create(kernel::RoutineMaker([this] { return Load(); }),
                                                kernel::EnumerableAction::kLargestEstimate,
                                                "LoadFromBundleTask:" + path_));
}

template <class T>
eng::Routine LoadFromBundleTask<T>::Load() {
    using foundation::CoreLogger;
    using foundation::Format;
    const int module = manager_->LoggerModule();
    if (!manager_->CatalogReady()) co_yield manager_->CatalogWaiter();
    const std::string bundleName = manager_->GetBundleName(path_);
    if (!bundleName.empty()) {
        // The task may end (cancelled) before the download does; the bundle then goes nowhere.
        // The handle is named, not a temporary of the co_yield: g++ may destroy those twice.
        std::weak_ptr<kernel::RoutineTask<>> weak = this->weak_from_this();
        const eng::RoutineHandle fetch = manager_->GetBundle(
            bundleName,
            [weak, this](const std::shared_ptr<eng::AssetBundle>& bundle) {
                if (weak.lock()) _bundle = bundle;
            },
            0);
        co_yield fetch;
    } else {
        CoreLogger::LogWarning(
            module, [&] { return Format("unable to find asset bundle for asset {0}", path_); });
    }
    if (_bundle) {
        const std::string assetName = manager_->GetAssetName(path_);
        _bundleRequest = _bundle->LoadAssetAsync<T>(assetName);
        CoreLogger::LogInfo(module, [&] {
            return Format("requesting load of asset {0} from bundle {1} - waiting...", assetName,
                          bundleName);
        });
        const eng::AsyncOperationPtr loading = _bundleRequest;
        co_yield loading;
        if (auto asset = _bundleRequest->ResultAs<T>()) {
            this->_result = std::move(asset);
            this->InvokeResultSet();
            CoreLogger::LogInfo(module,
                                [&] { return Format("finished loading asset {0}", path_); });
            co_return;
        }
        CoreLogger::LogWarning(module, [&] {
            return Format("failed to retrieve asset {0} from bundle {1} - will try to load locally",
                          path_, bundleName);
        });
    } else if (!bundleName.empty()) {
        CoreLogger::LogWarning(module, [&] {
            return Format("unable to load bundle {0} for asset {1} - will try to load locally",
                          bundleName, path_);
        });
    }
    co_yield LoadLocally();
}

template <class T>
eng::Routine LoadFromBundleTask<T>::LoadLocally() {
    _request = eng::Resources::LoadAsync<T>(path_);
    const eng::AsyncOperationPtr loading = _request;
    co_yield loading;
    this->_result = _request->ResultAs<T>();
    if (this->_result) this->InvokeResultSet();
}

}  // namespace presentation
