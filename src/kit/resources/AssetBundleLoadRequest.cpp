/*
 * Advances a bundle load through two phases, one LoadTick per Step: the dependency group first,
 * then a main request that the subclass starts in InitMainRequest and polls in MainLoadTick.
 * _isDependenciesLoading marks the phase and drops once, so the main request is started a single
 * time. LoadFinish takes the bundle from MainLoadFinish, and a null bundle fails the whole
 * request. The on-demand subclass chains a fetch and a file read inside its main phase, joined by
 * a completion handler.
 */
#include "kit/resources/AssetBundleLoadRequest.h"

#include "kit/resources/AssetBundleHolder.h"
#include "kit/resources/ResourceDebug.h"
#include "kit/resources/ResourceODRRequest.h"

namespace kit {

AssetBundleLoadRequest::AssetBundleLoadRequest(AssetBundleHolder& holder) : _holder(holder) {
    const auto& dependencies = holder.Dependencies();
    // The group asks for its first dependency's request inside its constructor, so that load is
    // requested before the first Step. A dependency already loading hands out its running request,
    // shared with its other callers.
    if (dependencies && !dependencies->empty()) {
        _dependenciesRequest = std::make_shared<GroupLoadRequest<AssetBundleHolder*>>(
            *dependencies,
            [](AssetBundleHolder* const& dependency) -> std::shared_ptr<LoadRequest> {
                return dependency->LoadAsync();
            });
    }
}

// Two dependencies, the second at 0.5, give (0.5 + 1) / 2 = 0.75 for the group and 0.375 here; a
// main request at 0.4 gives 0.7.
float AssetBundleLoadRequest::RequestProgress() const {
    if (_isDependenciesLoading) {
        if (!_dependenciesRequest || _dependenciesRequest->IsDone()) return 0.5f;
        return _dependenciesRequest->Progress() * 0.5f;
    }
    return (MainRequestProgress() + 1) * 0.5f;
}

bool AssetBundleLoadRequest::LoadTick() {
    if (_isDependenciesLoading) {
        // Step returns true while the group runs. On the tick it ends, the main request is started
        // and polled at once.
        if (_dependenciesRequest && _dependenciesRequest->Step()) return false;
        InitMainRequest();
        _isDependenciesLoading = false;
    }
    return MainLoadTick();
}

bool AssetBundleLoadRequest::LoadFinish() {
    asset_ = MainLoadFinish();
    _holder.ReferenceLoadedDependencies();
    ResourceDebug::Log("{0}->LoadFinish: name [{1}], finished [{2}]", ClassName(), _holder.Name(),
                       asset_ != nullptr);
    // False makes Step set its general failure text, unless an error, such as that of a failed
    // fetch, is already there.
    return asset_ != nullptr;
}

void AssetBundleLoadRequest::Abort() {
    if (IsDone()) return;
    if (_isDependenciesLoading) {
        if (_dependenciesRequest) _dependenciesRequest->Abort();
        return;
    }
    MainAbort();
}

void AssetBundlePathLoadRequest::InitMainRequest() {
    _mainRequest = eng::AssetBundle::LoadFromFileAsync(_path);
}

float AssetBundlePathLoadRequest::MainRequestProgress() const {
    return _mainRequest ? _mainRequest->Progress() : 0;
}

bool AssetBundlePathLoadRequest::MainLoadTick() { return _mainRequest->IsDone(); }

std::shared_ptr<eng::AssetBundle> AssetBundlePathLoadRequest::MainLoadFinish() {
    return _mainRequest->Bundle();
}

void AssetBundleUriLoadRequest::InitMainRequest() {
    _mainRequest = eng::BundleCache::LoadFromCacheOrDownload(_uri, _version);
}

float AssetBundleUriLoadRequest::MainRequestProgress() const {
    return _mainRequest ? _mainRequest->Progress() : 0;
}

// MainAbort drops the download, and a missing one counts as finished, so an aborted request still
// ends, with a null bundle.
bool AssetBundleUriLoadRequest::MainLoadTick() { return !_mainRequest || _mainRequest->IsDone(); }

std::shared_ptr<eng::AssetBundle> AssetBundleUriLoadRequest::MainLoadFinish() {
    if (!_mainRequest) return nullptr;
    if (!_mainRequest->Error().empty())
        ResourceDebug::Log("{0}->MainLoadFinish: uri [{1}], error [{2}]", ClassName(), _uri,
                           _mainRequest->Error());
    return _mainRequest->Bundle();
}

AssetBundleODRLoadRequest::AssetBundleODRLoadRequest(AssetBundleHolder& holder, std::string odrTag,
                                                     std::string resPath)
    : AssetBundleLoadRequest(holder), _odrTag(std::move(odrTag)), _resPath(std::move(resPath)) {}

// The completion handler captures this, so it has to be removed in case another owner keeps the
// fetch request alive.
AssetBundleODRLoadRequest::~AssetBundleODRLoadRequest() { Unsubscribe(); }

void AssetBundleODRLoadRequest::InitMainRequest() {
    _mainOdrRequest = ResourceODRLocation::PreloadAsync({_odrTag});
    // _mainOdrRequest must be set before this call: a fetch already done runs the handler at once,
    // and the handler compares its argument with that field.
    odrSubscription_ = _mainOdrRequest->AddOnCompleted(
        [this](LoadRequest& request) { OnODRRequestCompleted(request); });
    ResourceDebug::Log("{0}->InitMainRequest: odrTag [{1}]", ClassName(), _odrTag);
}

// A fetch at 0.6 gives (0 + 0.6) × 0.5 = 0.3; with the fetch done and the read at 0.5 it is 0.75.
float AssetBundleODRLoadRequest::MainRequestProgress() const {
    const float read = _mainResRequest ? _mainResRequest->Progress() : 0;
    const float fetch =
        !_mainOdrRequest || _mainOdrRequest->IsDone() ? 1 : _mainOdrRequest->Progress();
    return (read + fetch) * 0.5f;
}

bool AssetBundleODRLoadRequest::MainLoadTick() {
    // The Step that ends the fetch also raises OnODRRequestCompleted, so the error or the read
    // request is in place for the checks below.
    if (_mainOdrRequest && _mainOdrRequest->Step()) return false;
    // A failed fetch never starts the read: the request ends here with the fetch's error.
    if (HasError()) return true;
    return _mainResRequest && _mainResRequest->IsDone();
}

std::shared_ptr<eng::AssetBundle> AssetBundleODRLoadRequest::MainLoadFinish() {
    if (!_mainResRequest) return nullptr;
    const auto& bundle = _mainResRequest->Bundle();
    ResourceDebug::Log("{0}->MainLoadFinish: odrTag [{1}] isDone [{2}], name [{3}]", ClassName(),
                       _odrTag, _mainResRequest->IsDone(),
                       bundle ? bundle->Name() : std::string("null"));
    return bundle;
}

void AssetBundleODRLoadRequest::MainAbort() {
    if (!_mainOdrRequest) return;
    Unsubscribe();
    ResourceDebug::Log("{0}->MainAbort: odrTag [{1}] dispose", ClassName(), _odrTag);
}

void AssetBundleODRLoadRequest::MainDispose() {
    if (!_mainOdrRequest) return;
    ResourceDebug::Log("{0}->MainDispose: odrTag [{1}] dispose", ClassName(), _odrTag);
    _mainOdrRequest->Dispose();
}

void AssetBundleODRLoadRequest::OnODRRequestCompleted(LoadRequest& request) {
    if (&request != _mainOdrRequest.get()) return;
    ResourceDebug::Log("{0}->OnODRRequestCompleted: isDone [{1}], error [{2}]", ClassName(),
                       request.IsDone(), request.Error());
    // Step took the handlers out before calling them, so no subscription is left to remove.
    odrSubscription_ = 0;
    if (request.HasError()) {
        SetError(request.Error());
        return;
    }
    ResourceDebug::Log("{0}->OnODRRequestCompleted: LoadFromFileAsync [{1}]", ClassName(),
                       _resPath);
    _mainResRequest = eng::AssetBundle::LoadFromFileAsync(_resPath);
}

void AssetBundleODRLoadRequest::Unsubscribe() {
    // Handler ids start at 1, which leaves 0 free to mean none and makes repeated calls harmless.
    if (_mainOdrRequest && odrSubscription_ != 0)
        _mainOdrRequest->RemoveOnCompleted(odrSubscription_);
    odrSubscription_ = 0;
}

}  // namespace kit
