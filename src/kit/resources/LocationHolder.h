#pragma once
// Where a group of asset bundles is stored: the packed streaming assets (bundle folders below a
// root path, read synchronously or not), a web server (packed bundles below a root address, read
// asynchronously through the engine's bundle cache) or on-demand resources (never loaded on
// this platform). A location's own load only marks it usable; the root is fixed when the
// holder is made, so the platform folder must be set first.
#include <memory>
#include <string>

#include "engine/AssetBundle.h"
#include "kit/resources/LoadHolder.h"
#include "kit/resources/LoadRequest.h"

namespace kit {

class AssetBundleHolder;
class AssetBundleLoadRequest;
class LocationHolder;
class ResourceODRRequest;

class LocationLoadRequest : public LoadRequest {
public:
    explicit LocationLoadRequest(LocationHolder& holder) : _holder(holder) {}
    [[nodiscard]] LocationHolder& Holder() const { return _holder; }

private:
    LocationHolder& _holder;
};

// Finishes at its first step.
class LocationDefaultLoadRequest : public LocationLoadRequest {
public:
    using LocationLoadRequest::LocationLoadRequest;
    void Abort() override {}

protected:
    float RequestProgress() const override { return 1; }
    bool LoadTick() override { return true; }
    bool LoadFinish() override { return true; }
};

// Ends when its on-demand request does, with that request's error.
class LocationODRLoadRequest : public LocationLoadRequest {
public:
    LocationODRLoadRequest(LocationHolder& holder, std::string odrTag);
    void Abort() override {}
    void Dispose();

protected:
    float RequestProgress() const override;
    bool LoadTick() override;
    bool LoadFinish() override;

private:
    std::string _odrTag;
    std::shared_ptr<ResourceODRRequest> _odrRequest;
};

class LocationHolder : public LoadHolder<LocationLoadRequest> {
public:
    [[nodiscard]] virtual bool IsAssetBundleSyncLoadSupported() const = 0;
    // The bundle read at once; null when it cannot be.
    virtual std::shared_ptr<eng::AssetBundle> LoadAssetBundle(AssetBundleHolder& holder) = 0;
    virtual std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundleAsync(
        AssetBundleHolder& holder) = 0;

protected:
    std::shared_ptr<LocationLoadRequest> CreateLoadRequest() override;
    void OnLoadRequestReceived(LocationLoadRequest& /*request*/) override {}
};

class StreamingLocationHolder : public LocationHolder {
public:
    explicit StreamingLocationHolder(std::string rootPath) : _rootPath(std::move(rootPath)) {}

    bool IsAssetBundleSyncLoadSupported() const override { return true; }
    std::shared_ptr<eng::AssetBundle> LoadAssetBundle(AssetBundleHolder& holder) override;
    std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundleAsync(
        AssetBundleHolder& holder) override;

protected:
    bool IsSyncLoadSupported() const override { return true; }
    bool LoadProcess() override { return true; }
    bool UnloadProcess() override { return true; }

private:
    std::string BundlePath(const AssetBundleHolder& holder) const;
    std::string _rootPath;
};

class ServerLocationHolder : public LocationHolder {
public:
    explicit ServerLocationHolder(std::string rootUri) : _rootUri(std::move(rootUri)) {}

    bool IsAssetBundleSyncLoadSupported() const override { return false; }
    std::shared_ptr<eng::AssetBundle> LoadAssetBundle(AssetBundleHolder&) override {
        return nullptr;
    }
    // The bundle's id goes into the address as one escaped path segment.
    std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundleAsync(
        AssetBundleHolder& holder) override;

protected:
    bool IsSyncLoadSupported() const override { return true; }
    bool LoadProcess() override { return true; }
    bool UnloadProcess() override { return true; }

private:
    std::string _rootUri;
};

class ODRLocationHolder : public LocationHolder {
public:
    explicit ODRLocationHolder(std::string odrTag) : _odrTag(std::move(odrTag)) {}

    bool IsAssetBundleSyncLoadSupported() const override { return false; }
    std::shared_ptr<eng::AssetBundle> LoadAssetBundle(AssetBundleHolder& holder) override;
    std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundleAsync(
        AssetBundleHolder& holder) override;

protected:
    bool IsSyncLoadSupported() const override { return false; }
    bool LoadProcess() override { return false; }
    bool UnloadProcess() override { return true; }
    std::shared_ptr<LocationLoadRequest> CreateLoadRequest() override;
    void OnLoadRequestReceived(LocationLoadRequest& request) override;

private:
    std::string _odrTag;
};

}  // namespace kit
