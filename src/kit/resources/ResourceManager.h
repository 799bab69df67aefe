#pragma once
// The kit's single loading entry for assets. A path of the resource configuration loads from its
// asset bundle (that branch comes with the bundle-backed resource manager); any other path is
// asked of the engine's resources folder. The resource start sets the platform folder and hands
// over the configuration; loading a configured location or asset bundle is not supported yet, so
// its request ends with an error naming it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Console.h"
#include "meta/RuntimeTypeName.h"

namespace kit {

class LoadRequest;

class ResourceManager {
public:
    // The platform folder of every resource path; empty (logged) while unset.
    [[nodiscard]] static const std::string& PlatformDirectory();
    static void SetPlatformDirectory(std::string directory);

    // Takes the configuration document; false (keeping none) when it does not map to one.
    [[nodiscard]] static bool Init(std::string_view configJson);
    // Ids in configuration order; empty while no configuration is held.
    [[nodiscard]] static std::vector<std::string> GetAllLocationIds();
    [[nodiscard]] static std::vector<std::string> GetAllAssetBundleIds();
    // Null (logged) for an id that is not configured.
    [[nodiscard]] static std::shared_ptr<LoadRequest> LoadLocationAsync(
        const std::string& locationId);
    [[nodiscard]] static std::shared_ptr<LoadRequest> LoadAssetBundleAsync(
        const std::string& assetBundleId);
    // Forgets the configuration and the platform folder (a new run).
    static void Reset();

    // The asset at path that passes `test`; null when none is found.
    static std::shared_ptr<eng::Asset> Load(std::string_view path, eng::AssetTest test);

    // The asset at path as a T: null when nothing is found, and null with an error line when the
    // path names an asset of another kind (a content mistake, not a missing asset).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<eng::Asset> asset = Load(path, &eng::IsAssetOf<eng::Asset>);
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) {
            const eng::Asset& found = *asset;
            eng::Console::LogError("ResourceManager->Load: asset [" + std::string(path) +
                                   "] is a " + meta::RuntimeShortName(typeid(found)) + ", not a " +
                                   meta::RuntimeShortName(typeid(T)) + ".");
        }
        return typed;
    }
};

}  // namespace kit
