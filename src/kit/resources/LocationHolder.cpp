#include "kit/resources/LocationHolder.h"

#include "foundation/text/UrlEscape.h"
#include "kit/resources/AssetBundleHolder.h"
#include "kit/resources/AssetBundleLoadRequest.h"
#include "kit/resources/ResourceDebug.h"
#include "kit/resources/ResourceManager.h"
#include "kit/resources/ResourceODRRequest.h"
#include "kit/resources/ResourceSettings.h"

namespace kit {

LocationODRLoadRequest::LocationODRLoadRequest(LocationHolder& holder, std::string odrTag)
    : LocationLoadRequest(holder),
      _odrTag(std::move(odrTag)),
      _odrRequest(ResourceODRLocation::PreloadAsync({_odrTag})) {}

float LocationODRLoadRequest::RequestProgress() const {
    return _odrRequest->IsDone() ? 1 : _odrRequest->Progress();
}

bool LocationODRLoadRequest::LoadTick() { return !_odrRequest->Step(); }

bool LocationODRLoadRequest::LoadFinish() {
    ResourceDebug::Log("{0}->LoadFinish: odr {1}", ClassName(), _odrTag);
    if (!_odrRequest->HasError()) return true;
    SetError(_odrRequest->Error());
    return false;
}

void LocationODRLoadRequest::Dispose() {
    ResourceDebug::Log("{0}->Dispose: odr {1}", ClassName(), _odrTag);
    _odrRequest->Dispose();
}

std::shared_ptr<LocationLoadRequest> LocationHolder::CreateLoadRequest() {
    return std::make_shared<LocationDefaultLoadRequest>(*this);
}

std::string StreamingLocationHolder::BundlePath(const AssetBundleHolder& holder) const {
    return ResourceSettings::Combine(_rootPath, holder.Name());
}

std::shared_ptr<eng::AssetBundle> StreamingLocationHolder::LoadAssetBundle(
    AssetBundleHolder& holder) {
    return eng::AssetBundle::LoadFromFile(BundlePath(holder));
}

std::shared_ptr<AssetBundleLoadRequest> StreamingLocationHolder::LoadAssetBundleAsync(
    AssetBundleHolder& holder) {
    return std::make_shared<AssetBundlePathLoadRequest>(holder, BundlePath(holder));
}

std::shared_ptr<AssetBundleLoadRequest> ServerLocationHolder::LoadAssetBundleAsync(
    AssetBundleHolder& holder) {
    return std::make_shared<AssetBundleUriLoadRequest>(
        holder, ResourceSettings::Combine(_rootUri, foundation::EscapePathSegment(holder.Name())),
        ResourceManager::ServerBundleVersion());
}

std::shared_ptr<eng::AssetBundle> ODRLocationHolder::LoadAssetBundle(AssetBundleHolder& holder) {
    return eng::AssetBundle::LoadFromFile(
        ResourceODRLocation::GetResourcePath(_odrTag, holder.Name()));
}

std::shared_ptr<AssetBundleLoadRequest> ODRLocationHolder::LoadAssetBundleAsync(
    AssetBundleHolder& holder) {
    std::string path = ResourceODRLocation::GetResourcePath(_odrTag, holder.Name());
    auto request = std::make_shared<AssetBundleODRLoadRequest>(holder, _odrTag, path);
    // Frees the fetched tag once the bundle that came from it is unloaded again.
    std::weak_ptr<AssetBundleODRLoadRequest> weak = request;
    const LoadRequest* self = request.get();
    request->AddOnCompleted([this, weak, self, &holder, path](LoadRequest& finished) {
        ResourceDebug::Log(
            "{0}->LoadAssetBundleAsync: request finish: name {1}, same {2}, done {3}, path {4}",
            ClassName(), holder.Name(), &finished == self, finished.IsDone(), path);
        if (&finished != self) return;
        holder.OnUnload.Subscribe([weak] {
            if (auto alive = weak.lock()) alive->MainDispose();
        });
    });
    return request;
}

std::shared_ptr<LocationLoadRequest> ODRLocationHolder::CreateLoadRequest() {
    return std::make_shared<LocationODRLoadRequest>(*this, _odrTag);
}

void ODRLocationHolder::OnLoadRequestReceived(LocationLoadRequest& request) {
    if (auto* odr = dynamic_cast<LocationODRLoadRequest*>(&request)) odr->Dispose();
}

}  // namespace kit
