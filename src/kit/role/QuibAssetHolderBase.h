#pragma once
// A holder that owns engine assets, loaded and unloaded on demand (at once, or as a routine
// stepped once per frame), and that names the body layers a dress item covers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "kit/role/QuibHolderBase.h"
#include "kit/role/RoleTypes.h"

namespace role {

class QuibAssetHolderBase : public QuibHolderBase {
public:
    // A QuibDressCoverLayer member name; empty for none.
    std::string coverLayerId;

    template <class V>
    void Fields(V& v) {
        QuibHolderBase::Fields(v);
        v("coverLayerId", coverLayerId);
    }

    // Stores the parent and parses coverLayerId; an unknown name is logged and covers nothing.
    void LinkParent(QuibHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

    bool AssetIsLoaded() const { return assetIsLoaded_; }
    // Loads once: nothing happens while loaded.
    void LoadAsset();
    // Loads unless loaded, then calls endAction (in the first step when already loaded).
    eng::Routine LoadAssetAsync(std::function<void()> endAction);
    // Unloads, also when nothing was loaded.
    void UnloadAsset();

    virtual QuibDressCoverLayer CoverLayer() const { return coverLayer_; }
    // Whether the two holders cover a common layer; false without another holder.
    bool IsCoverLayerConflicted(const QuibAssetHolderBase* otherHolder) const;
    bool IsCoverLayerConflicted(QuibDressCoverLayer otherCoverLayer) const;

protected:
    virtual void LoadProcess() = 0;
    virtual eng::Routine LoadAsyncProcess() = 0;
    virtual void UnloadProcess() = 0;

    template <class T>
    static void LoadSubHolderAssets(const std::vector<std::unique_ptr<T>>& holders) {
        for (const auto& holder : holders)
            if (holder) holder->LoadAsset();
    }
    template <class T>
    static void UnloadSubHolderAssets(const std::vector<std::unique_ptr<T>>& holders) {
        for (const auto& holder : holders)
            if (holder) holder->UnloadAsset();
    }
    // Loads the holders side by side, each on the kit's main controller, and ends when all are
    // loaded (in its first step when there is nothing left to load).
    template <class T>
    static eng::Routine LoadAsyncSubHolderAssets(const std::vector<std::unique_ptr<T>>& holders) {
        std::vector<QuibAssetHolderBase*> all;
        for (const auto& holder : holders)
            if (holder) all.push_back(holder.get());
        return LoadAsyncAll(std::move(all));
    }

private:
    static eng::Routine LoadAsyncAll(std::vector<QuibAssetHolderBase*> holders);

    bool assetIsLoaded_ = false;
    QuibDressCoverLayer coverLayer_ = QuibDressCoverLayer::None;
};

}  // namespace role
