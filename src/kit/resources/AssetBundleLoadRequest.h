#pragma once
// A bundle load in two halves: first the bundle's dependencies one after another (a group over
// their holders; loaded ones are skipped), then the bundle itself from a folder, a web address
// or on-demand resources. Progress is the dependencies' share × 0.5, then (own progress + 1) ×
// 0.5. At the end each loaded dependency gets one reference, whether or not the bundle itself
// could be read; dependency errors are not copied.
#include <memory>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/BundleCache.h"
#include "kit/resources/GroupLoadRequest.h"
#include "kit/resources/LoadRequest.h"

namespace kit {

class AssetBundleHolder;
class ResourceODRRequest;

class AssetBundleLoadRequest : public LoadRequest {
public:
    explicit AssetBundleLoadRequest(AssetBundleHolder& holder);

    [[nodiscard]] AssetBundleHolder& Holder() const { return _holder; }
    // The bundle; null until finished, and after a failed read.
    [[nodiscard]] const std::shared_ptr<eng::AssetBundle>& Asset() const { return asset_; }
    void Abort() override;

protected:
    float RequestProgress() const override;
    bool LoadTick() override;
    bool LoadFinish() override;

    virtual void InitMainRequest() = 0;
    [[nodiscard]] virtual float MainRequestProgress() const = 0;
    virtual bool MainLoadTick() = 0;
    virtual std::shared_ptr<eng::AssetBundle> MainLoadFinish() = 0;
    virtual void MainAbort() = 0;

private:
    AssetBundleHolder& _holder;
    std::shared_ptr<eng::AssetBundle> asset_;
    bool _isDependenciesLoading = true;
    std::shared_ptr<GroupLoadRequest<AssetBundleHolder*>> _dependenciesRequest;
};

// A bundle folder read asynchronously (the streaming location).
class AssetBundlePathLoadRequest : public AssetBundleLoadRequest {
public:
    AssetBundlePathLoadRequest(AssetBundleHolder& holder, std::string path)
        : AssetBundleLoadRequest(holder), _path(std::move(path)) {}

protected:
    void InitMainRequest() override;
    float MainRequestProgress() const override;
    bool MainLoadTick() override;
    std::shared_ptr<eng::AssetBundle> MainLoadFinish() override;
    void MainAbort() override {}

private:
    std::string _path;
    std::shared_ptr<eng::BundleRequest> _mainRequest;
};

// A packed bundle fetched from an address into the engine's bundle cache (the server location);
// a bundle cached before at the same version is read from disk.
class AssetBundleUriLoadRequest : public AssetBundleLoadRequest {
public:
    AssetBundleUriLoadRequest(AssetBundleHolder& holder, std::string uri, int version)
        : AssetBundleLoadRequest(holder), _uri(std::move(uri)), _version(version) {}

protected:
    void InitMainRequest() override;
    float MainRequestProgress() const override;
    bool MainLoadTick() override;
    std::shared_ptr<eng::AssetBundle> MainLoadFinish() override;
    // The download goes on into the cache; its result is no longer taken.
    void MainAbort() override { _mainRequest.reset(); }

private:
    std::string _uri;
    int _version;
    std::shared_ptr<eng::BundleDownload> _mainRequest;
};

// A bundle of on-demand resources: its tag fetched first, then the bundle folder read. A failed
// fetch ends the request with the fetch's error.
class AssetBundleODRLoadRequest : public AssetBundleLoadRequest {
public:
    AssetBundleODRLoadRequest(AssetBundleHolder& holder, std::string odrTag, std::string resPath);
    ~AssetBundleODRLoadRequest() override;

    void MainDispose();

protected:
    void InitMainRequest() override;
    float MainRequestProgress() const override;
    bool MainLoadTick() override;
    std::shared_ptr<eng::AssetBundle> MainLoadFinish() override;
    void MainAbort() override;

private:
    void OnODRRequestCompleted(LoadRequest& request);
    void Unsubscribe();

    std::string _odrTag;
    std::string _resPath;
    std::shared_ptr<eng::BundleRequest> _mainResRequest;
    std::shared_ptr<ResourceODRRequest> _mainOdrRequest;
    int odrSubscription_ = 0;
};

}  // namespace kit
