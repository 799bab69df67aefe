#pragma once
// One loadable thing (a location, an asset bundle): loaded synchronously where its kind allows,
// or through one shared asynchronous request, and unloaded. Not loaded -> loading (request
// running) -> loaded; an unload while loading aborts the request, whose late completion is then
// ignored.
#include <memory>
#include <string>

#include "kit/resources/LoadRequest.h"
#include "kit/resources/ResourceDebug.h"
#include "meta/RuntimeTypeName.h"

namespace kit {

template <class TRequest>
class LoadHolder {
public:
    LoadHolder() = default;
    LoadHolder(const LoadHolder&) = delete;
    LoadHolder& operator=(const LoadHolder&) = delete;
    virtual ~LoadHolder() {
        if (_loadRequest) _loadRequest->RemoveOnCompleted(subscription_);
    }

    [[nodiscard]] bool IsLoaded() const { return isLoaded_; }
    [[nodiscard]] bool IsLoading() const { return _loadRequest != nullptr; }

    // True when loaded afterwards; false while a request runs or where only asynchronous loads
    // exist.
    bool Load() {
        if (isLoaded_) return true;
        if (_loadRequest) {
            ResourceDebug::Log("{0}->Load: async request is loading. ", ClassName());
            return false;
        }
        if (!IsSyncLoadSupported()) {
            ResourceDebug::Log("{0}->Load: synchronous load is NOT supported. ", ClassName());
            return false;
        }
        isLoaded_ = LoadProcess();
        return isLoaded_;
    }

    // Null when loaded; the running request to every caller during one load.
    std::shared_ptr<TRequest> LoadAsync() {
        if (isLoaded_) return nullptr;
        if (!_loadRequest) {
            std::shared_ptr<TRequest> request = CreateLoadRequest();
            if (!request) return nullptr;
            _loadRequest = request;
            subscription_ = request->AddOnCompleted(
                [this](LoadRequest& finished) { OnLoadRequestCompleted(finished); });
        }
        return _loadRequest;
    }

    void Unload() {
        if (_loadRequest) {
            _loadRequest->RemoveOnCompleted(subscription_);
            _loadRequest->Abort();
            _loadRequest.reset();
            return;
        }
        if (isLoaded_ && UnloadProcess()) isLoaded_ = false;
    }

    virtual void Dispose() { Unload(); }

protected:
    [[nodiscard]] virtual bool IsSyncLoadSupported() const = 0;
    virtual bool LoadProcess() = 0;
    // False when the thing stays loaded (still referenced).
    virtual bool UnloadProcess() = 0;
    virtual std::shared_ptr<TRequest> CreateLoadRequest() = 0;
    virtual void OnLoadRequestReceived(TRequest& request) = 0;

    [[nodiscard]] std::string ClassName() const { return meta::RuntimeShortName(typeid(*this)); }

private:
    void OnLoadRequestCompleted(LoadRequest& finished) {
        if (_loadRequest.get() != &finished) return;
        // Kept alive for the handlers below: the holder drops its reference here.
        std::shared_ptr<TRequest> request = std::move(_loadRequest);
        isLoaded_ = request->IsDone() && !request->HasError();
        OnLoadRequestReceived(*request);
    }

    bool isLoaded_ = false;
    std::shared_ptr<TRequest> _loadRequest;
    int subscription_ = 0;
};

}  // namespace kit
