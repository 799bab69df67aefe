/*
 * Loads and unloads one bundle while keeping reference counts in step with its neighbours. Each
 * holder knows its dependencies and the holders that list it: the first list drives loading and
 * release, the second tells how many references belong to loaded dependents, which an ordinary
 * unload may not drop.
 */
#include "kit/resources/AssetBundleHolder.h"

#include <algorithm>

#include "kit/resources/LocationHolder.h"
#include "kit/resources/ResourceDebug.h"

namespace kit {

AssetBundleHolder::AssetBundleHolder(std::string name,
                                     std::optional<std::vector<AssetBundleHolder*>> dependencies,
                                     LocationHolder& inLocation)
    : name_(std::move(name)), dependencies_(std::move(dependencies)), _inLocation(inLocation) {
    // Registers this holder's address with each dependency, so the holder must stay at that
    // address for as long as they use it.
    if (dependencies_) {
        for (AssetBundleHolder* dependency : *dependencies_)
            dependency->dependents_.push_back(this);
    }
}

void AssetBundleHolder::InitReference() {
    // Sets the count rather than adding to it, so it has to run before others take references;
    // after a failed load the count is left alone.
    if (entity_) referenceCount_ = 1;
}

void AssetBundleHolder::Reference() {
    if (!entity_) return;
    ++referenceCount_;
    ResourceDebug::Log("{0}->Reference: [{1}] count ({2})", ClassName(), name_, referenceCount_);
}

void AssetBundleHolder::UnReference() {
    if (!entity_ || referenceCount_ <= 0) return;
    --referenceCount_;
    ResourceDebug::Log("{0}->UnReference: [{1}] count ({2})", ClassName(), name_, referenceCount_);
}

void AssetBundleHolder::ReferenceLoadedDependencies() {
    if (!dependencies_) return;
    for (AssetBundleHolder* dependency : *dependencies_) {
        if (dependency->IsLoaded()) dependency->Reference();
    }
}

int AssetBundleHolder::DependentReferences() const {
    return static_cast<int>(std::count_if(dependents_.begin(), dependents_.end(),
                                          [](const AssetBundleHolder* d) { return d->entity_; }));
}

bool AssetBundleHolder::IsSyncLoadSupported() const {
    return _inLocation.IsAssetBundleSyncLoadSupported();
}

bool AssetBundleHolder::LoadProcess() {
    if (dependencies_) {
        for (AssetBundleHolder* dependency : *dependencies_) dependency->Load();
    }
    entity_ = _inLocation.LoadAssetBundle(*this);
    InitReference();
    ReferenceLoadedDependencies();
    return entity_ != nullptr;
}

// With its own load and one reference from each of two loaded dependents, the count is 3. The
// first call finds 3 > 2, drops it to 2 and gives false; a second finds 2 <= 2 and is refused. As
// the dependents unload, the count falls to 1, then 0, and the bundle goes.
bool AssetBundleHolder::UnloadProcess() {
    if (referenceCount_ <= 0) return true;
    // The references that loaded bundles listing this one hold are theirs to release.
    if (referenceCount_ <= DependentReferences()) {
        ResourceDebug::Log("{0}->UnloadProcess: [{1}] still needed by a loaded asset bundle",
                           ClassName(), name_);
        return false;
    }
    UnReference();
    if (referenceCount_ > 0) return false;
    entity_->Unload(true);
    // Must be cleared before the dependencies are released: each of them counts its loaded
    // dependents by this pointer, and would otherwise refuse because this bundle still looks
    // loaded.
    entity_.reset();
    OnUnload.Raise();
    if (dependencies_) {
        for (AssetBundleHolder* dependency : *dependencies_) {
            if (dependency->IsLoaded()) dependency->Unload();
        }
    }
    return true;
}

std::shared_ptr<AssetBundleLoadRequest> AssetBundleHolder::CreateLoadRequest() {
    return _inLocation.LoadAssetBundleAsync(*this);
}

void AssetBundleHolder::OnLoadRequestReceived(AssetBundleLoadRequest& request) {
    entity_ = request.Asset();
    InitReference();
}

}  // namespace kit
