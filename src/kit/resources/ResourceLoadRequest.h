#pragma once
// An asset load through the engine: from the resources folder, or from a loaded asset bundle by
// the asset's name. It fails ("load finish [failed].") when nothing of the type is found.
#include <memory>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/ResourceRequest.h"
#include "kit/resources/LoadRequest.h"
#include "kit/resources/ResourceType.h"

namespace kit {

class ResourceLoadRequest : public LoadRequest {
public:
    // Null until finished.
    [[nodiscard]] const std::shared_ptr<eng::Asset>& Asset() const { return asset_; }
    void Abort() override {}

protected:
    explicit ResourceLoadRequest(std::shared_ptr<eng::ResourceRequest> request)
        : _request(std::move(request)) {}

    float RequestProgress() const override { return _request->Progress(); }
    bool LoadTick() override { return _request->IsDone(); }
    bool LoadFinish() override {
        asset_ = AssetLoadFinish();
        return asset_ != nullptr;
    }
    virtual std::shared_ptr<eng::Asset> AssetLoadFinish() { return _request->Result(); }

private:
    std::shared_ptr<eng::ResourceRequest> _request;
    std::shared_ptr<eng::Asset> asset_;
};

class ResourceDefaultLoadRequest : public ResourceLoadRequest {
public:
    ResourceDefaultLoadRequest(std::string_view path, ResourceType type);
};

class ResourceInAssetBundleLoadRequest : public ResourceLoadRequest {
public:
    ResourceInAssetBundleLoadRequest(std::string_view name, ResourceType type,
                                     eng::AssetBundle& bundle);
};

}  // namespace kit
