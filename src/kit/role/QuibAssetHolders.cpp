/*
 * Extends the generic asset holder with the materials that a model or sprite brings along.
 * Linking, loading and unloading each pass from the holder on to its materials, so callers handle
 * only the outer one.
 */
#include "kit/role/QuibAssetHolders.h"

namespace role {

void QuibAssetModelHolder::LinkParent(QuibHolderBase* parentHolder) {
    QuibAssetHolder::LinkParent(parentHolder);
    LinkSubHolders(materialHolders);
    // Rebuilt from the list at each linking; names repeated in targetSmrs collapse into one entry.
    targetSmrSet_ = std::set<std::string>(targetSmrs.begin(), targetSmrs.end());
}

std::string QuibAssetModelHolder::PrintContent(const std::string& indentations) const {
    const std::string deeper = indentations + "\t";
    return QuibAssetHolder::PrintContent(indentations) + "\n" +
           PrintSubHolders("materialHolders", materialHolders, deeper) +
           PrintSubValues("targetSmrs", targetSmrs, deeper) + indentations;
}

void QuibAssetModelHolder::LoadProcess() {
    QuibAssetHolder::LoadProcess();
    LoadSubHolderAssets(materialHolders);
}

eng::Routine QuibAssetModelHolder::LoadAsyncProcess() {
    // The model is waited for first, and only then do its materials start, the same order as in
    // LoadProcess.
    co_yield QuibAssetHolder::LoadAsyncProcess();
    co_yield LoadAsyncSubHolderAssets(materialHolders);
}

void QuibAssetModelHolder::UnloadProcess() {
    // Undoes loading in reverse: the materials go before the model.
    UnloadSubHolderAssets(materialHolders);
    QuibAssetHolder::UnloadProcess();
}

void QuibAssetSpriteHolder::LinkParent(QuibHolderBase* parentHolder) {
    QuibAssetHolder::LinkParent(parentHolder);
    // The material is optional, so each step here tests for it.
    if (materialHolder) materialHolder->LinkParent(this);
}

std::string QuibAssetSpriteHolder::PrintContent(const std::string& indentations) const {
    return QuibAssetHolder::PrintContent(indentations) + "\n" +
           (materialHolder ? materialHolder->Print(indentations + "\t") : std::string()) +
           indentations;
}

void QuibAssetSpriteHolder::LoadProcess() {
    QuibAssetHolder::LoadProcess();
    if (materialHolder) materialHolder->LoadAsset();
}

eng::Routine QuibAssetSpriteHolder::LoadAsyncProcess() {
    co_yield QuibAssetHolder::LoadAsyncProcess();
    // No end action is needed, since the yield itself waits for the material.
    if (materialHolder) co_yield materialHolder->LoadAssetAsync(nullptr);
}

void QuibAssetSpriteHolder::UnloadProcess() {
    if (materialHolder) materialHolder->UnloadAsset();
    QuibAssetHolder::UnloadProcess();
}

}  // namespace role
