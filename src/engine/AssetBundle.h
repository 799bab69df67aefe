#pragma once
// An asset bundle: a folder under the streaming-assets folder holding asset files of the same
// kinds as the resources folder, scene files ("<name>.scene.json") and a manifest "bundle.json":
//   {"name": "characters", "dependencies": ["common"]}
// Assets are asked for by their path inside the bundle or by their name (the last component).
// References inside its files look in the bundle first, then in the resources. While it is
// loaded, its scenes can be loaded by name like the scenes of the build list.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetLookup.h"
#include "engine/ResourceRequest.h"
#include "engine/ResourceStore.h"

namespace eng {

class BundleRequest;

class AssetBundle : public AssetLookup, public std::enable_shared_from_this<AssetBundle> {
public:
    // `folder` is taken relative to the streaming-assets folder unless it is a full path there;
    // folders outside it are refused. Null (after an error) when it is no bundle, or a bundle of
    // that name is loaded already.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& folder);
    // The same for a bundle folder under another root the engine owns (the bundle cache):
    // `folder` is taken relative to `root` unless it is a full path there; others are refused.
    static std::shared_ptr<AssetBundle> LoadFromFolder(const std::filesystem::path& folder,
                                                       const std::filesystem::path& root);
    // The same, finished in the next SceneLoads phase.
    static std::shared_ptr<BundleRequest> LoadFromFileAsync(const std::filesystem::path& folder);
    static const std::vector<std::shared_ptr<AssetBundle>>& AllLoaded();

    const std::string& Name() const { return name_; }
    // The folder its files are read from.
    const std::filesystem::path& Folder() const { return folder_; }
    const std::vector<std::string>& Dependencies() const { return dependencies_; }
    bool IsLoaded() const { return loaded_; }
    // The paths of its assets (without the kind endings) and the names of its scenes.
    std::vector<std::string> AssetNames();
    const std::vector<std::string>& SceneNames() const { return sceneNames_; }
    // The scene file of that name, or an empty path.
    std::filesystem::path SceneFile(std::string_view name) const;

    template <class T = Asset>
    std::shared_ptr<T> LoadAsset(std::string_view name) {
        return std::static_pointer_cast<T>(LoadAsset(name, &IsAssetOf<T>));
    }
    // The asset of that path or name that passes `test`; null with a warning when it has none.
    std::shared_ptr<Asset> LoadAsset(std::string_view name, AssetTest test);
    template <class T = Asset>
    std::shared_ptr<ResourceRequest> LoadAssetAsync(std::string_view name) {
        return LoadAssetAsync(name, &IsAssetOf<T>);
    }
    std::shared_ptr<ResourceRequest> LoadAssetAsync(std::string_view name, AssetTest test);

    // Unloads the bundle: its assets and scenes can no longer be loaded. With
    // `unloadAllLoadedObjects` the assets already loaded from it are marked unloaded too.
    void Unload(bool unloadAllLoadedObjects);

    std::shared_ptr<Asset> Find(std::string_view path, AssetTest test) override;
    // Cache upkeep for the resource store.
    void Forget(const Asset& asset);
    void ForgetUnused();

private:
    // Finds the asset without warning; null when the bundle has none that passes.
    std::shared_ptr<Asset> FindOwn(std::string_view name, AssetTest test);
    static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& folder,
                                             const std::filesystem::path& root);

    std::string name_;
    std::vector<std::string> dependencies_;
    std::filesystem::path folder_;
    ResourceStore::FileIndex index_;
    std::vector<std::string> sceneNames_;
    std::vector<std::filesystem::path> sceneFiles_;
    bool loaded_ = true;
};

// An asset bundle load that finishes in the next SceneLoads phase; Bundle() is null until then,
// and stays null when the folder could not be loaded.
class BundleRequest : public AsyncOperation {
public:
    const std::shared_ptr<AssetBundle>& Bundle() const { return bundle_; }
    void Finish(std::shared_ptr<AssetBundle> bundle) {
        bundle_ = std::move(bundle);
        Complete();
    }

private:
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace eng
