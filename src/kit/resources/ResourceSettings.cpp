/*
 * Builds the paths and addresses from which the configuration and the bundles are read. Combine
 * forms the streaming root, and CombinePath appends the platform folder and what lies below it.
 * The runtime variants that include a platform folder take it from ResourceManager, so it must be
 * set before they are called.
 */
#include "kit/resources/ResourceSettings.h"

#include <filesystem>

#include "engine/App.h"
#include "kit/resources/ResourceDebug.h"
#include "kit/resources/ResourceManager.h"

namespace kit {
namespace {

// The cast is needed where the native path character is wide, as on Windows; the separator itself
// fits in a char.
constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

}  // namespace

// An empty part still adds its separator: root "r" with "" and "assetbundle" gives
// "r//assetbundle" where the separator is a slash.
std::string ResourceSettings::CombinePath(std::string rootPath,
                                          const std::vector<std::string_view>& subPaths) {
    for (std::string_view sub : subPaths) {
        rootPath += kSeparator;
        rootPath += sub;
    }
    return rootPath;
}

std::string ResourceSettings::Combine(std::string_view first, std::string_view second) {
    // Tested first because front() below must not be called on an empty view.
    if (second.empty()) return std::string(first);
    if (first.empty() || second.front() == '/' || second.front() == kSeparator)
        return std::string(second);
    std::string joined(first);
    // back() is valid here, as an empty first part has already returned. Both "data" and "data/"
    // with "_resources" give "data/_resources" where the separator is a slash.
    if (joined.back() != '/' && joined.back() != kSeparator) joined += kSeparator;
    joined += second;
    return joined;
}

std::string ResourceStreamingLocation::FullRootPath() {
    return ResourceSettings::Combine(eng::App::StreamingAssetsPath().string(),
                                     ResourceSettings::ROOT_DIRECTORY);
}

std::string ResourceStreamingLocation::GetAssetBundleFullRootPath(std::string_view platform) {
    return ResourceSettings::CombinePath(FullRootPath(),
                                         {platform, ResourceSettings::ASSET_BUNDLE_DIRECTORY});
}

std::string ResourceStreamingLocation::GetConfigFullFilePath(std::string_view platform) {
    return ResourceSettings::CombinePath(
        FullRootPath(),
        {platform, ResourceSettings::CONFIG_DIRECTORY, ResourceSettings::CONFIG_FILE_NAME});
}

std::string ResourceStreamingLocation::RuntimeFullRootPath() { return FullRootPath(); }

std::string ResourceStreamingLocation::RuntimeFullRootUri() { return ToUri(RuntimeFullRootPath()); }

std::string ResourceStreamingLocation::RuntimeAssetBundleFullRootPath() {
    return ResourceSettings::CombinePath(
        RuntimeFullRootPath(),
        {ResourceManager::PlatformDirectory(), ResourceSettings::ASSET_BUNDLE_DIRECTORY});
}

std::string ResourceStreamingLocation::RuntimeConfigFullFileUri() {
    return ConfigFileUri(RuntimeFullRootPath(), ResourceManager::PlatformDirectory());
}

std::string ResourceStreamingLocation::ToUri(std::string_view rootPath) {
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
        ToUri(rootPath),
        {platform, ResourceSettings::CONFIG_DIRECTORY, ResourceSettings::CONFIG_FILE_NAME});
}

std::string ResourceServerLocation::RuntimeRootUri() {
    const std::string& uri = ResourceManager::ServerRootUri();
    if (uri.empty()) ResourceDebug::Log("ResourceWebLocation->RootUri: uri NOT be set !");
    return uri;
}

// With no root set and the platform "google" this gives "/google/assetbundle", so an unset root
// cannot be recognised by an empty result.
std::string ResourceServerLocation::AssetBundleFullRootUri() {
    return ResourceSettings::CombinePath(
        RuntimeRootUri(),
        {ResourceManager::PlatformDirectory(), ResourceSettings::ASSET_BUNDLE_DIRECTORY});
}

}  // namespace kit
