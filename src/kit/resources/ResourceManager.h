#pragma once
// The kit's single loading entry for assets and scenes. A path and type that the resource
// configuration lists load from its asset bundle, which must be loaded (else nothing, and the
// bundle's first miss is an engine error, since the resource log is off in shipped builds); any
// other path is asked of the engine's resources folder unchanged. Scenes likewise. Locations and
// bundles load by id, synchronously or through requests that a routine steps (LoadRequest::Run).
// All state is process-wide, in one place; Reset forgets it (a new run, or a test).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/SceneOperation.h"
#include "kit/resources/ResourceType.h"

namespace kit {

class AssetBundleHolder;
class AssetBundleLoadRequest;
class LocationHolder;
class LocationLoadRequest;
class ResourceAsyncHelper;
class ResourceLoadRequest;

class ResourceManager {
public:
    // The platform folder of every resource path; empty (logged) while unset.
    [[nodiscard]] static const std::string& PlatformDirectory();
    static void SetPlatformDirectory(std::string directory);
    // The root address of a server location; empty while unset.
    [[nodiscard]] static const std::string& ServerRootUri();
    static void SetServerRootUri(std::string uri);
    // The version under which bundles from the server are cached: a bundle cached at one version
    // is fetched again at another. 0 while unset.
    [[nodiscard]] static int ServerBundleVersion();
    static void SetServerBundleVersion(int version);

    // Takes the configuration document, replacing any earlier one (the holders made so far
    // stay). False, with the reader's message logged and no configuration kept, for a text that
    // is no JSON, of another shape, or null.
    [[nodiscard]] static bool Init(std::string_view configJson);
    // Ids in document order, duplicates included; empty while no configuration is held.
    [[nodiscard]] static std::vector<std::string> GetAllLocationIds();
    [[nodiscard]] static std::vector<std::string> GetAllAssetBundleIds();

    // Null when nothing of the type is found, or when the asset's bundle is not loaded.
    static std::shared_ptr<eng::Asset> Load(std::string_view path, ResourceType type);
    // The asset at path as a T. A path that names an asset of another kind in the resources
    // folder gives null with an error line (a content mistake, not a missing asset).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        auto typed = std::dynamic_pointer_cast<T>(Load(path, ResourceType::Of<T>()));
        if (!typed) CheckOtherKind(path, ResourceType::Of<T>());
        return typed;
    }
    // Null when the asset's bundle is not loaded; the caller runs the request.
    [[nodiscard]] static std::shared_ptr<ResourceLoadRequest> LoadAsync(std::string_view path,
                                                                        ResourceType type);
    template <class T>
    [[nodiscard]] static std::shared_ptr<ResourceLoadRequest> LoadAsync(std::string_view path) {
        return LoadAsync(path, ResourceType::Of<T>());
    }

    // Nothing is loaded while a configured scene's bundle is not.
    static void LoadScene(std::string_view sceneName,
                          eng::LoadSceneMode mode = eng::LoadSceneMode::Single);
    [[nodiscard]] static std::shared_ptr<eng::SceneOperation> LoadSceneAsync(
        std::string_view sceneName, eng::LoadSceneMode mode = eng::LoadSceneMode::Single);

    // Null (logged) for an id that is not configured, and by the rules of each operation.
    // The holders are owned by the resource manager's units and live until the manager goes.
    [[nodiscard]] static LocationHolder* GetLoadedLocationHolder(const std::string& locationId);
    static LocationHolder* LoadLocation(const std::string& locationId);
    [[nodiscard]] static std::shared_ptr<LocationLoadRequest> LoadLocationAsync(
        const std::string& locationId);
    [[nodiscard]] static AssetBundleHolder* GetLoadedAssetBundleHolder(
        const std::string& assetBundleId);
    // The holder even when its load failed: test IsLoaded.
    static AssetBundleHolder* LoadAssetBundle(const std::string& assetBundleId);
    // Null when loaded already or when its location is not loaded.
    [[nodiscard]] static std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundleAsync(
        const std::string& assetBundleId);
    // Releases one reference of the bundle.
    static void UnloadAssetBundle(const std::string& assetBundleId);

    static ResourceAsyncHelper& AsyncHelper();

    // Forgets the configuration, the holders and the path settings. No request may be running.
    static void Reset();

private:
    static void CheckOtherKind(std::string_view path, ResourceType type);
};

}  // namespace kit
