#pragma once
// The folder layout of the kit's resources and the path joining they use.
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class ResourceSettings {
public:
    static constexpr std::string_view ROOT_DIRECTORY = "_resources";
    static constexpr std::string_view CONFIG_DIRECTORY = "config";
    static constexpr std::string_view ASSET_BUNDLE_DIRECTORY = "assetbundle";
    static constexpr std::string_view CONFIG_FILE_NAME = "resource_config.json";
    static constexpr std::string_view PLATFORM_DIRECTORY_IOS = "ios";
    static constexpr std::string_view PLATFORM_DIRECTORY_GP = "google";
    static constexpr std::string_view LOCATION_ID_STREAMING = "streaming";
    static constexpr std::string_view LOCATION_ID_SERVER = "server";

    // Each sub path joined on with the platform's directory separator, whatever the ends hold.
    [[nodiscard]] static std::string CombinePath(std::string rootPath,
                                                 const std::vector<std::string_view>& subPaths);
};

// Where the packed resources are read from.
class ResourceStreamingLocation {
public:
    // The streaming-assets folder joined with "_resources".
    [[nodiscard]] static std::string RuntimeFullRootPath();
    // The root unchanged when it already holds "://", else "file://" before it.
    [[nodiscard]] static std::string RuntimeFullRootUri(std::string_view rootPath);
    // Where the start reads the resource configuration from.
    [[nodiscard]] static std::string RuntimeConfigFullFileUri();
    // The same below another root (an archive address, say).
    [[nodiscard]] static std::string ConfigFileUri(std::string_view rootPath,
                                                   std::string_view platform);
};

}  // namespace kit
