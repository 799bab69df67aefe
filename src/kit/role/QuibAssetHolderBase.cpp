/*
 * Keeps the load state of asset holders and leaves the loading itself to the subclasses' process
 * methods. Loading and linking are separate steps, and only linking parses the cover layer.
 */
#include "kit/role/QuibAssetHolderBase.h"

#include "engine/Console.h"
#include "kit/base/QuibDataExtensions.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/core/QuibModuleContainer.h"

namespace role {

void QuibAssetHolderBase::LinkParent(QuibHolderBase* parentHolder) {
    QuibHolderBase::LinkParent(parentHolder);
    if (coverLayerId.empty()) return;
    QuibDressCoverLayer parsed{};
    if (kit::QuibDataExtensions::ToEnum(coverLayerId, parsed)) {
        coverLayer_ = parsed;
        return;
    }
    // Reset explicitly, so that linking again with an unknown name does not keep the layer parsed
    // before.
    coverLayer_ = QuibDressCoverLayer::None;
    eng::Console::LogError(ClassName() + "->LinkParent: unknown coverLayerId [" + coverLayerId +
                           "] of holder [" + id + "].");
}

std::string QuibAssetHolderBase::PrintContent(const std::string& indentations) const {
    return QuibHolderBase::PrintContent(indentations) +
           "AssetIsLoaded=" + (assetIsLoaded_ ? "True" : "False");
}

void QuibAssetHolderBase::LoadAsset() {
    if (assetIsLoaded_) return;
    LoadProcess();
    // Records that LoadProcess ran, not that it found its asset: a missing one is not asked for
    // again until UnloadAsset.
    assetIsLoaded_ = true;
}

eng::Routine QuibAssetHolderBase::LoadAssetAsync(std::function<void()> endAction) {
    if (!assetIsLoaded_) {
        co_yield LoadAsyncProcess();
        assetIsLoaded_ = true;
    }
    if (endAction) endAction();
}

void QuibAssetHolderBase::UnloadAsset() {
    UnloadProcess();
    assetIsLoaded_ = false;
}

bool QuibAssetHolderBase::IsCoverLayerConflicted(const QuibAssetHolderBase* otherHolder) const {
    // Asks the virtual CoverLayer() on both sides, so a subclass's override counts.
    return otherHolder && Overlaps(CoverLayer(), otherHolder->CoverLayer());
}

bool QuibAssetHolderBase::IsCoverLayerConflicted(QuibDressCoverLayer otherCoverLayer) const {
    return Overlaps(CoverLayer(), otherCoverLayer);
}

eng::Routine QuibAssetHolderBase::LoadAsyncAll(std::vector<QuibAssetHolderBase*> holders) {
    kit::QuibModuleContainer* host = kit::QuibMainHolder::Controller();
    if (!host) {
        // Without the kit's controller there is no host for side-by-side loads: one by one.
        for (QuibAssetHolderBase* holder : holders) co_yield holder->LoadAssetAsync(nullptr);
        co_return;
    }
    // The full count is set before any start, because an already loaded holder counts down in its
    // first step. Two holders take it from 2 to 0, which ends the wait. The callbacks share
    // ownership, so the counter outlives this routine if need be.
    auto pending = std::make_shared<int>(static_cast<int>(holders.size()));
    for (QuibAssetHolderBase* holder : holders)
        host->StartRoutine(holder->LoadAssetAsync([pending] { --*pending; }));
    while (*pending > 0) co_yield eng::EndOfFrame{};
}

}  // namespace role
