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
    return "file://" + std::string(rootPath);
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
