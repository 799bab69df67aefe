#pragma once
// The folder layout of the kit's resources, the path joining they use, and where the streaming
// and server locations read from. (The editor's virtual folders and the build-side output folder
// have no use in a run of the game and are left out.)
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class ResourceSettings {
public:
    static constexpr std::string_view ROOT_DIRECTORY = "_resources";
    static constexpr std::string_view CONFIG_DIRECTORY = "config";
    static constexpr std::string_view ASSET_BUNDLE_DIRECTORY = "assetbundle";
    static constexpr std::string_view VIRTUAL_ROOT_DIRECTORY = "virtual";
    static constexpr std::string_view RUNTIME_RESOURCES_DIRECTORY = "RuntimeResources";
    static constexpr std::string_view DEFAULT_RESOURCES_DIRECTORY = "Resources";
    static constexpr std::string_view CONFIG_FILE_NAME = "resource_config.json";
    static constexpr std::string_view PLATFORM_DIRECTORY_IOS = "ios";
    static constexpr std::string_view PLATFORM_DIRECTORY_GP = "google";
    static constexpr std::string_view LOCATION_ID_STREAMING = "streaming";
    static constexpr std::string_view LOCATION_ID_SERVER = "server";
    static constexpr std::string_view EDITOR_ROOT_DIRECTORY = "_Resources";
    static constexpr std::string_view EDITOR_OUTPUT_DIRECTORY = "output";
    static constexpr std::string_view EDITOR_CONFIG_FILE_NAME = "editor_resource_config.json";

    // Each sub path joined on with the platform's directory separator, whatever the ends hold.
    [[nodiscard]] static std::string CombinePath(std::string rootPath,
                                                 const std::vector<std::string_view>& subPaths);
    // The usual join of two parts: a rooted second part replaces the first; otherwise one
    // separator goes between them unless the first already ends with one.
    [[nodiscard]] static std::string Combine(std::string_view first, std::string_view second);
};

// Where the packed resources are read from.
class ResourceStreamingLocation {
public:
    static constexpr std::string_view VIRTUAL_DIRECTORY = "streaming";

    // The streaming-assets folder joined with "_resources".
    [[nodiscard]] static std::string FullRootPath();
    [[nodiscard]] static std::string GetAssetBundleFullRootPath(std::string_view platform);
    [[nodiscard]] static std::string GetConfigFullFilePath(std::string_view platform);
    // The same as FullRootPath (the game never runs inside the editor).
    [[nodiscard]] static std::string RuntimeFullRootPath();
    [[nodiscard]] static std::string RuntimeFullRootUri();
    // The root of the streaming location's bundles, below the platform folder.
    [[nodiscard]] static std::string RuntimeAssetBundleFullRootPath();
    // Where the start reads the resource configuration from.
    [[nodiscard]] static std::string RuntimeConfigFullFileUri();

    // The root unchanged when it already holds "://", else "file://" before it.
    [[nodiscard]] static std::string ToUri(std::string_view rootPath);
    // The configuration's address below another root (an archive address, say).
    [[nodiscard]] static std::string ConfigFileUri(std::string_view rootPath,
                                                   std::string_view platform);
};

// Where a server location's bundles are downloaded from.
class ResourceServerLocation {
public:
    static constexpr std::string_view VIRTUAL_DIRECTORY = "server";

    // The root address setting (ResourceManager::SetServerRootUri); empty, logged, while unset.
    [[nodiscard]] static std::string RuntimeRootUri();
    [[nodiscard]] static std::string AssetBundleFullRootUri();
};

}  // namespace kit
