/*
 * Routes asset and scene loads to the engine or to a loaded bundle, by what the configuration
 * lists. All functions share one state object: Init fills its configuration, and the location and
 * bundle units keep the holders. A load looks up the record, takes the bundle's id from it and
 * asks the bundle unit for the holder. Init and the bundle's load must therefore come before a
 * load that should use the bundle; with no configuration held, paths and scenes go straight to the
 * engine.
 */
#include "kit/resources/ResourceManager.h"

#include <set>

#include "engine/AssetBundle.h"
#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "kit/resources/AssetBundleUnit.h"
#include "kit/resources/LocationUnit.h"
#include "kit/resources/ResourceAsyncHelper.h"
#include "kit/resources/ResourceConfigData.h"
#include "kit/resources/ResourceDebug.h"
#include "kit/resources/ResourceLoadRequest.h"
#include "meta/Json.h"
#include "meta/RuntimeTypeName.h"

namespace kit {
namespace {

struct ManagerState {
    std::string _platformDirectory;
    std::string serverRootUri_;
    int serverBundleVersion_ = 0;
    std::unique_ptr<ConfigData> _config;
    std::unique_ptr<LocationUnit> _locationUnit = std::make_unique<LocationUnit>();
    // Members are initialised in declaration order, so _locationUnit must stay declared above this
    // one, whose initialiser dereferences it.
    std::unique_ptr<AssetBundleUnit> _assetBundleUnit =
        std::make_unique<AssetBundleUnit>(*_locationUnit);
    // Bundles whose miss was already written to the engine's error log.
    std::set<std::string> reportedBundles_;
};

ManagerState& State() {
    // Never destroyed: bundles and assets must not go after the engine at exit.
    static ManagerState* state = new ManagerState();
    return *state;
}

// Null until an Init succeeds. The pointer holds only until the next Init or Reset, so callers
// fetch it anew for each operation.
const ConfigData* Config() { return State()._config.get(); }

// The part after the last directory separator: how an asset is named inside its bundle.
std::string_view AssetName(std::string_view path) {
    // Both kinds of slash count: in "ui/icons/coin" the last is at 8, so the name starts at 9 and
    // is "coin"; a path without one is returned whole. The result is a view into the caller's text
    // and must not outlive it.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The resource log line, and the bundle's first miss as an engine error.
void ReportNotLoaded(std::string_view operation, const std::string& bundleId) {
    ResourceDebug::Log(
        "ResourceManager->{0}: can NOT load because the asset bundle [{1}] not "
        "loaded.",
        operation, bundleId);
    // insert reports true only for a new id, so the error appears once per bundle whichever
    // operation missed it first: after a failed Load, a failed LoadScene of the same bundle adds
    // only the resource log line. Init keeps the set; Reset clears it.
    if (State().reportedBundles_.insert(bundleId).second) {
        eng::Console::LogError("ResourceManager->" + std::string(operation) +
                               ": the asset bundle [" + bundleId +
                               "] is not loaded, so nothing of it can be loaded.");
    }
}

// Null covers both an unlisted resource and one without a bundle link, so the loads treat the two
// alike and turn to the engine.
const AssetBundleData* BundleOf(const ResourceData* resource) {
    return resource ? resource->InAssetBundle : nullptr;
}

}  // namespace

// The reference points into the shared state, so a later SetPlatformDirectory or Reset changes the
// text behind it.
const std::string& ResourceManager::PlatformDirectory() {
    if (State()._platformDirectory.empty())
        ResourceDebug::Log("ResourceManager->PlatformDirectory: platform directory NOT be set !");
    return State()._platformDirectory;
}

void ResourceManager::SetPlatformDirectory(std::string directory) {
    State()._platformDirectory = std::move(directory);
}

const std::string& ResourceManager::ServerRootUri() { return State().serverRootUri_; }

void ResourceManager::SetServerRootUri(std::string uri) { State().serverRootUri_ = std::move(uri); }

int ResourceManager::ServerBundleVersion() { return State().serverBundleVersion_; }

void ResourceManager::SetServerBundleVersion(int version) {
    State().serverBundleVersion_ = version;
}

bool ResourceManager::Init(std::string_view configJson) {
    // The earlier configuration goes first, so that each refusal below leaves none held. Pointers
    // to its records must not be used after this.
    State()._config.reset();
    meta::Json json;
    std::string error;
    auto config = std::make_unique<ConfigData>();
    // The reader runs only if the parse succeeded; both steps report through the same error text.
    if (!meta::ParseJson(configJson, json, &error) || !meta::FromJson(json, *config, &error)) {
        eng::Console::LogError("ResourceManager->Init: the resource configuration is refused: " +
                               error);
        return false;
    }
    // The text "null" is valid JSON. Without this test, a null document that the reader lets
    // through would be kept as a configuration with no locations.
    if (json.is_null()) {
        eng::Console::LogError("ResourceManager->Init: the resource configuration is empty.");
        return false;
    }
    // The links can be made only once the lists are filled. The move below passes on the pointer
    // alone, so the records stay at the addresses the links hold.
    config->Init();
    State()._config = std::move(config);
    return true;
}

// Walks the document lists and not the lookup tables, so an id given here may belong to a skipped
// record and still be refused by LoadLocation.
std::vector<std::string> ResourceManager::GetAllLocationIds() {
    std::vector<std::string> ids;
    if (const ConfigData* config = Config()) {
        for (const LocationData& location : config->LocationDatas) ids.push_back(location.Id);
    }
    return ids;
}

// Bundles come grouped by location: one with "a" and "b" followed by one with "b" gives "a", "b",
// "b".
std::vector<std::string> ResourceManager::GetAllAssetBundleIds() {
    std::vector<std::string> ids;
    if (const ConfigData* config = Config()) {
        for (const LocationData& location : config->LocationDatas) {
            for (const AssetBundleData& bundle : location.AssetBundleDatas)
                ids.push_back(bundle.Id);
        }
    }
    return ids;
}

// The lookup needs path and type to match together: a path listed under one type but asked for as
// another counts as unlisted and goes to the engine.
std::shared_ptr<eng::Asset> ResourceManager::Load(std::string_view path, ResourceType type) {
    const ConfigData* config = Config();
    const AssetBundleData* bundle =
        config ? BundleOf(config->GetResourceData(path, type.fullName)) : nullptr;
    if (!bundle) return eng::Resources::Load(path, type.test);
    if (AssetBundleHolder* holder = GetLoadedAssetBundleHolder(bundle->Id))
        return holder->Entity()->LoadAsset(AssetName(path), type.test);
    ReportNotLoaded("Load", bundle->Id);
    return nullptr;
}

// Runs after a typed Load came back null, to tell a wrong type from a missing asset. Listed
// resources are left out, because their failure concerns the bundle and not the resources folder.
void ResourceManager::CheckOtherKind(std::string_view path, ResourceType type) {
    const ConfigData* config = Config();
    if (config && config->GetResourceData(path, type.fullName)) return;
    if (!eng::Resources::Exists(path)) return;
    // Loaded without a type test, since the asset's real type is what the message has to name.
    std::shared_ptr<eng::Asset> found = eng::Resources::Load(path);
    if (!found) return;
    // typeid on a reference to a polymorphic object gives the type of the object itself; on the
    // pointer it would give only the pointer's type.
    const eng::Asset& asset = *found;
    eng::Console::LogError("ResourceManager->Load: asset [" + std::string(path) + "] is a " +
                           meta::RuntimeShortName(typeid(asset)) + ", not a " +
                           std::string(meta::ShortTypeName(type.fullName)) + ".");
}

// An unlisted path gets a request even when nothing is there, so that failure shows when the
// request finishes and not as a null here.
std::shared_ptr<ResourceLoadRequest> ResourceManager::LoadAsync(std::string_view path,
                                                                ResourceType type) {
    const ConfigData* config = Config();
    const AssetBundleData* bundle =
        config ? BundleOf(config->GetResourceData(path, type.fullName)) : nullptr;
    if (!bundle) return std::make_shared<ResourceDefaultLoadRequest>(path, type);
    if (AssetBundleHolder* holder = GetLoadedAssetBundleHolder(bundle->Id)) {
        return std::make_shared<ResourceInAssetBundleLoadRequest>(AssetName(path), type,
                                                                  *holder->Entity());
    }
    ReportNotLoaded("LoadAsync", bundle->Id);
    return nullptr;
}

namespace {

// Whether the scene may be handed to the engine: not configured, or its bundle loaded.
bool SceneReady(std::string_view operation, std::string_view sceneName) {
    const ConfigData* config = Config();
    const SceneData* scene = config ? config->GetSceneData(std::string(sceneName)) : nullptr;
    if (!scene || !scene->InAssetBundle) return true;
    // The holder is not used further: the engine gets the scene by name, so the bundle only has to
    // be loaded beforehand.
    if (ResourceManager::GetLoadedAssetBundleHolder(scene->InAssetBundle->Id)) return true;
    ReportNotLoaded(operation, scene->InAssetBundle->Id);
    return false;
}

}  // namespace

void ResourceManager::LoadScene(std::string_view sceneName, eng::LoadSceneMode mode) {
    if (SceneReady("LoadScene", sceneName)) eng::SceneManager::LoadScene(sceneName, mode);
}

std::shared_ptr<eng::SceneOperation> ResourceManager::LoadSceneAsync(std::string_view sceneName,
                                                                     eng::LoadSceneMode mode) {
    if (!SceneReady("LoadSceneAsync", sceneName)) return nullptr;
    return eng::SceneManager::LoadSceneAsync(sceneName, mode);
}

// Asks the unit without consulting the configuration, so a holder made under an earlier document
// can still be found after a new Init.
LocationHolder* ResourceManager::GetLoadedLocationHolder(const std::string& locationId) {
    return State()._locationUnit->GetLoadedHolder(locationId);
}

namespace {

const LocationData* ConfiguredLocation(const std::string& locationId) {
    const ConfigData* config = Config();
    const LocationData* data = config ? config->GetLocationData(locationId) : nullptr;
    if (!data)
        ResourceDebug::Log("ResourceManager->LoadLocation: location data [{0}] NOT be configured.",
                           locationId);
    return data;
}

// The problem text completes the sentence after NOT: "UnloadAssetBundle", "exists" and the id "ui"
// log "ResourceManager->UnloadAssetBundle: assetBundle data [ui] NOT exists."
const AssetBundleData* ConfiguredBundle(std::string_view operation, std::string_view problem,
                                        const std::string& assetBundleId) {
    const ConfigData* config = Config();
    const AssetBundleData* data = config ? config->GetAssetBundleData(assetBundleId) : nullptr;
    if (!data)
        ResourceDebug::Log("ResourceManager->{0}: assetBundle data [{1}] NOT {2}.", operation,
                           assetBundleId, problem);
    return data;
}

}  // namespace

LocationHolder* ResourceManager::LoadLocation(const std::string& locationId) {
    const LocationData* data = ConfiguredLocation(locationId);
    return data ? State()._locationUnit->Load(*data) : nullptr;
}

std::shared_ptr<LocationLoadRequest> ResourceManager::LoadLocationAsync(
    const std::string& locationId) {
    const LocationData* data = ConfiguredLocation(locationId);
    return data ? State()._locationUnit->LoadAsync(*data) : nullptr;
}

AssetBundleHolder* ResourceManager::GetLoadedAssetBundleHolder(const std::string& assetBundleId) {
    return State()._assetBundleUnit->GetLoadedHolder(assetBundleId);
}

AssetBundleHolder* ResourceManager::LoadAssetBundle(const std::string& assetBundleId) {
    const AssetBundleData* data =
        ConfiguredBundle("LoadAssetBundle", "be configured", assetBundleId);
    return data ? State()._assetBundleUnit->Load(*data) : nullptr;
}

std::shared_ptr<AssetBundleLoadRequest> ResourceManager::LoadAssetBundleAsync(
    const std::string& assetBundleId) {
    const AssetBundleData* data =
        ConfiguredBundle("LoadAssetBundleAsync", "be configured", assetBundleId);
    return data ? State()._assetBundleUnit->LoadAsync(*data) : nullptr;
}

// The id is checked against the configuration held now; if it is not listed there, the unit is not
// asked and no reference is released.
void ResourceManager::UnloadAssetBundle(const std::string& assetBundleId) {
    const AssetBundleData* data = ConfiguredBundle("UnloadAssetBundle", "exists", assetBundleId);
    if (data) State()._assetBundleUnit->Unload(*data);
}

ResourceAsyncHelper& ResourceManager::AsyncHelper() { return ResourceAsyncHelper::Instance(); }

// Holder pointers handed out earlier must not be used after this call. The object behind
// AsyncHelper is not touched.
void ResourceManager::Reset() {
    ManagerState& state = State();
    // Bundles first: their holders point at the location holders.
    state._assetBundleUnit.reset();
    // The assignment destroys the old location unit; the new bundle unit must be built after it,
    // on the new one.
    state._locationUnit = std::make_unique<LocationUnit>();
    state._assetBundleUnit = std::make_unique<AssetBundleUnit>(*state._locationUnit);
    // Dropped after both units, so the records are still alive while the holders are torn down.
    state._config.reset();
    state._platformDirectory.clear();
    state.serverRootUri_.clear();
    state.serverBundleVersion_ = 0;
    state.reportedBundles_.clear();
}

}  // namespace kit
