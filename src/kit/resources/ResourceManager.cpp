#include "kit/resources/ResourceManager.h"

#include "engine/Resources.h"
#include "kit/resources/LoadRequest.h"
#include "kit/resources/ResourceConfigData.h"
#include "kit/resources/ResourceDebug.h"
#include "meta/Json.h"

namespace kit {
namespace {

struct ManagerState {
    std::string platformDirectory;
    std::unique_ptr<ConfigData> config;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

}  // namespace

std::shared_ptr<eng::Asset> ResourceManager::Load(std::string_view path, eng::AssetTest test) {
    return eng::Resources::Load(path, test);
}

const std::string& ResourceManager::PlatformDirectory() {
    if (State().platformDirectory.empty())
        ResourceDebug::Log("ResourceManager->PlatformDirectory: platform directory NOT be set !");
    return State().platformDirectory;
}

void ResourceManager::SetPlatformDirectory(std::string directory) {
    State().platformDirectory = std::move(directory);
}

bool ResourceManager::Init(std::string_view configJson) {
    meta::Json json;
    if (!meta::ParseJson(configJson, json) || json.is_null()) return false;
    auto config = std::make_unique<ConfigData>();
    if (!meta::FromJson(json, *config)) return false;
    config->Init();
    State().config = std::move(config);
    return true;
}

std::vector<std::string> ResourceManager::GetAllLocationIds() {
    std::vector<std::string> ids;
    if (const ConfigData* config = State().config.get()) {
        for (const LocationData& location : config->LocationDatas) ids.push_back(location.Id);
    }
    return ids;
}

std::vector<std::string> ResourceManager::GetAllAssetBundleIds() {
    std::vector<std::string> ids;
    if (const ConfigData* config = State().config.get()) {
        for (const LocationData& location : config->LocationDatas) {
            for (const AssetBundleData& bundle : location.AssetBundleDatas)
                ids.push_back(bundle.Id);
        }
    }
    return ids;
}

std::shared_ptr<LoadRequest> ResourceManager::LoadLocationAsync(const std::string& locationId) {
    const ConfigData* config = State().config.get();
    if (!config || !config->GetLocationData(locationId)) {
        ResourceDebug::Log("ResourceManager->LoadLocation: location data [{0}] NOT be configured.",
                           locationId);
        return nullptr;
    }
    return std::make_shared<FailedLoadRequest>("ResourceManager->LoadLocation: location [" +
                                               locationId +
                                               "] can NOT be loaded on this platform.");
}

std::shared_ptr<LoadRequest> ResourceManager::LoadAssetBundleAsync(
    const std::string& assetBundleId) {
    const ConfigData* config = State().config.get();
    if (!config || !config->GetAssetBundleData(assetBundleId)) {
        ResourceDebug::Log(
            "ResourceManager->LoadAssetBundleAsync: assetBundle data [{0}] NOT be configured.",
            assetBundleId);
        return nullptr;
    }
    return std::make_shared<FailedLoadRequest>(
        "ResourceManager->LoadAssetBundleAsync: asset bundle [" + assetBundleId +
        "] can NOT be loaded on this platform.");
}

void ResourceManager::Reset() {
    State().platformDirectory.clear();
    State().config.reset();
}

}  // namespace kit
