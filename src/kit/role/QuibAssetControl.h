#pragma once
// Loads and links the character configuration when asked by its signal (once: a later request
// only links the same tree again), and loads the assets of dress items for the item loaders.
// Both run synchronously inside the dispatch of their signal.
#include <memory>
#include <string>
#include <vector>

#include "kit/role/QuibAssetConfigHolder.h"
#include "kit/role/QuibAssetSignals.h"
#include "presentation/views/GameView.h"

namespace role {

class QuibAssetControl : public presentation::GameView {
public:
    static constexpr const char* DEFAULT_CONFIG_FILE_PATH = "asset_config/config_asset_global";

    std::shared_ptr<QuibAssetLoadConfigHolderSignal> dressLoadConfigHolderSignal;
    std::shared_ptr<QuibAssetLoadConfigHolderFinishSignal> dressLoadConfigHolderFinishSignal;
    std::shared_ptr<QuibAssetRequestDressItemHolderSignal> dressRequestItemHolderSignal;
    std::shared_ptr<QuibAssetRequestDressItemHolderFinishSignal> dressRequestItemHolderFinishSignal;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(dressLoadConfigHolderSignal);
        in(dressLoadConfigHolderFinishSignal);
        in(dressRequestItemHolderSignal);
        in(dressRequestItemHolderFinishSignal);
    }

    // Null until a load succeeded.
    QuibAssetConfigHolder* ConfigHolder() const { return configHolder_.get(); }
    bool ConfigIsReady() const { return configIsReady_; }

    void OnLoadConfig(const std::string& filePath);
    void LoadConfigData(const std::string& filePath);
    // Links the tree as it is.
    void ProcessConfigData();
    void OnRequestItemHolder(const std::vector<QuibDressItemHolder*>& itemHolders,
                             const std::string& requestId);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    [[nodiscard]] bool LoadConfigHolder(const std::string& assetPath);
    void OnConfigDataLoadFinish(bool success);
    void LoadItemHolderAssets(const std::vector<QuibDressItemHolder*>& itemHolders,
                              const std::string& requestId);

    std::unique_ptr<QuibAssetConfigHolder> configHolder_;
    bool configIsReady_ = false;
};

}  // namespace role
