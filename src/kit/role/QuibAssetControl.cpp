/*
 * Turns load requests into a linked configuration and item requests into loaded assets, answering
 * each with a finish signal. A configuration request reads the root file, loads the files it
 * names, links the tree and only then reports success.
 */
#include "kit/role/QuibAssetControl.h"

#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"

namespace role {

void QuibAssetControl::OnLoadConfig(const std::string& filePath) { LoadConfigData(filePath); }

void QuibAssetControl::LoadConfigData(const std::string& filePath) {
    // Once ready, nothing is read again, but the requester still gets its finish signal. After a
    // failure the flag is still false, so the next request tries afresh.
    if (configIsReady_) return OnConfigDataLoadFinish(true);
    const bool success = LoadConfigHolder(filePath);
    // Must come before linking, which skips files that have not been read.
    if (success) configHolder_->LoadAsset();
    OnConfigDataLoadFinish(success);
}

bool QuibAssetControl::LoadConfigHolder(const std::string& assetPath) {
    const std::string path = assetPath.empty() ? DEFAULT_CONFIG_FILE_PATH : assetPath;
    const auto text = eng::Resources::Load<eng::TextAsset>(path);
    if (!text) {
        eng::Console::LogError("GLOBAL CONFIG LOAD FAILED: config data NOT exists in path: [" +
                               path + "].");
        return false;
    }
    configHolder_ = MapHolder<QuibAssetConfigHolder>(text->Text());
    if (!configHolder_) {
        eng::Console::LogError("GLOBAL CONFIG LOAD FAILED: config data parse failed!");
        return false;
    }
    return true;
}

void QuibAssetControl::OnConfigDataLoadFinish(bool success) {
    if (!success) {
        eng::Console::LogError("[" + Owner()->Name() +
                               "<QuibAssetControl>]->LoadConfigData: " + "FAILED !");
        dressLoadConfigHolderFinishSignal->Dispatch(false);
        return;
    }
    // Linking and the ready flag come before the dispatch, so that listeners find a usable tree
    // when they hear of success.
    ProcessConfigData();
    configIsReady_ = true;
    dressLoadConfigHolderFinishSignal->Dispatch(true);
}

void QuibAssetControl::ProcessConfigData() {
    // This can be called from outside before any load, when there is no tree yet.
    if (configHolder_) configHolder_->LinkParent(nullptr);
}

void QuibAssetControl::OnRequestItemHolder(const std::vector<QuibDressItemHolder*>& itemHolders,
                                           const std::string& requestId) {
    LoadItemHolderAssets(itemHolders, requestId);
}

void QuibAssetControl::LoadItemHolderAssets(const std::vector<QuibDressItemHolder*>& itemHolders,
                                            const std::string& requestId) {
    for (QuibDressItemHolder* item : itemHolders)
        if (item) item->LoadAsset();
    // The list goes back as it came, null entries included, so listeners must check each entry.
    // The requestId lets a requester recognise its own answer.
    dressRequestItemHolderFinishSignal->Dispatch(itemHolders, requestId);
}

void QuibAssetControl::AddListeners() {
    GameView::AddListeners();
    dressLoadConfigHolderSignal->AddListener(this, &QuibAssetControl::OnLoadConfig);
    dressRequestItemHolderSignal->AddListener(this, &QuibAssetControl::OnRequestItemHolder);
}

void QuibAssetControl::RemoveListeners() {
    dressLoadConfigHolderSignal->RemoveListener(this, &QuibAssetControl::OnLoadConfig);
    dressRequestItemHolderSignal->RemoveListener(this, &QuibAssetControl::OnRequestItemHolder);
    GameView::RemoveListeners();
}

}  // namespace role
