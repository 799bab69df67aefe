#include "kit/resources/ResourceSettings.h"

#include <filesystem>

#include "engine/App.h"
#include "kit/resources/ResourceManager.h"

namespace kit {

std::string ResourceSettings::CombinePath(std::string rootPath,
                                          const std::vector<std::string_view>& subPaths) {
    for (std::string_view sub : subPaths) {
        rootPath += static_cast<char>(std::filesystem::path::preferred_separator);
        rootPath += sub;
    }
    return rootPath;
}

std::string ResourceStreamingLocation::RuntimeFullRootPath() {
    return (eng::App::StreamingAssetsPath() / ResourceSettings::ROOT_DIRECTORY).string();
}

std::string ResourceStreamingLocation::RuntimeFullRootUri(std::string_view rootPath) {
    if (rootPath.find("://") != std::string_view::npos) return std::string(rootPath);
    // A file address holds an absolute path: a relative content folder ("--content content")
    // would read as a host name.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(rootPath, error);
    return "file://" + (error ? std::string(rootPath) : absolute.string());
}

std::string ResourceStreamingLocation::ConfigFileUri(std::string_view rootPath,
                                                     std::string_view platform) {
    return ResourceSettings::CombinePath(
        RuntimeFullRootUri(rootPath),
        {platform, ResourceSettings::CONFIG_DIRECTORY, ResourceSettings::CONFIG_FILE_NAME});
}

std::string ResourceStreamingLocation::RuntimeConfigFullFileUri() {
    return ConfigFileUri(RuntimeFullRootPath(), ResourceManager::PlatformDirectory());
}

}  // namespace kit
