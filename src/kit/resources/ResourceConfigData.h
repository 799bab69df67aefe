#pragma once
// The resource configuration "resource_config.json": locations, each with its asset bundles and
// the assets and scenes they hold. Init indexes locations, bundles, resources (by resource key)
// and scenes, the first of a duplicate winning, and links every bundle to the bundles it needs.
// A skipped location or bundle takes everything below it out of the tables; the document lists
// keep it. Records must not be copied or moved after Init: the links point into the lists.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/TypeName.h"

namespace kit {

enum class LocationType : int32_t { Streaming = 0, Server = 1, ODR = 2 };

struct AssetBundleData;
struct LocationData;

struct HolderData {
    std::string Id;
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
    }
};

struct ResourceData {
    std::string Path;
    std::string Type;
    const AssetBundleData* InAssetBundle = nullptr;  // set by Init
    template <class V>
    void Fields(V& v) {
        v("Path", Path);
        v("Type", Type);
    }
};

struct SceneData {
    std::string SceneName;
    const AssetBundleData* InAssetBundle = nullptr;  // set by Init
    template <class V>
    void Fields(V& v) {
        v("SceneName", SceneName);
    }
};

struct AssetBundleData : HolderData {
    std::vector<ResourceData> ResourceDatas;
    std::vector<SceneData> SceneDatas;
    // Absent in the document: an empty list; an explicit null: no list at all.
    std::optional<std::vector<std::string>> Dependencies = std::vector<std::string>{};
    // Set by Init: the records of Dependencies that exist, in order; none without a list.
    std::optional<std::vector<const AssetBundleData*>> DependencyDatas;
    const LocationData* InLocation = nullptr;
    template <class V>
    void Fields(V& v) {
        HolderData::Fields(v);
        v("ResourceDatas", ResourceDatas);
        v("SceneDatas", SceneDatas);
        v("Dependencies", Dependencies);
    }
};

struct LocationData : HolderData {
    LocationType Location = LocationType::Streaming;
    std::vector<AssetBundleData> AssetBundleDatas;
    template <class V>
    void Fields(V& v) {
        HolderData::Fields(v);
        v("Location", Location);
        v("AssetBundleDatas", AssetBundleDatas);
    }
};

class ConfigData {
public:
    std::vector<LocationData> LocationDatas;
    template <class V>
    void Fields(V& v) {
        v("LocationDatas", LocationDatas);
    }

    void Init();

    // "{type}|{path}": the type's full name as the registry spells it, the path unchanged.
    [[nodiscard]] static std::string GetResourceKey(std::string_view path, std::string_view type);
    template <class T>
    [[nodiscard]] static std::string GetResourceKey(std::string_view path) {
        return GetResourceKey(path, meta::FullTypeName<T>());
    }

    // Null when absent.
    [[nodiscard]] const LocationData* GetLocationData(const std::string& locationId) const;
    [[nodiscard]] const AssetBundleData* GetAssetBundleData(const std::string& bundleId) const;
    [[nodiscard]] const SceneData* GetSceneData(const std::string& sceneName) const;
    [[nodiscard]] const ResourceData* GetResourceData(std::string_view path,
                                                      std::string_view type) const;

private:
    void InitDataDic();
    void InitAssetBundleDependencies();
    // Drops the edge that closes each dependency cycle, so that walking the links ends.
    void BreakDependencyCycles();

    std::map<std::string, LocationData*> locations_;
    std::map<std::string, AssetBundleData*> bundles_;
    std::map<std::string, ResourceData*, std::less<>> resources_;
    std::map<std::string, SceneData*> scenes_;
};

}  // namespace kit
