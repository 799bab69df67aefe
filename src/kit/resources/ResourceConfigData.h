#pragma once
// The resource configuration "resource_config.json": locations, each with its asset bundles and
// what they hold. Init indexes locations and bundles by id; the first of a duplicated id wins
// and a skipped location takes its bundles out of the tables.
#include <map>
#include <string>
#include <vector>

namespace kit {

enum class LocationType : int32_t { Streaming = 0, Server = 1, ODR = 2 };

struct ResourceData {
    std::string Path;
    std::string Type;
    template <class V>
    void Fields(V& v) {
        v("Path", Path);
        v("Type", Type);
    }
};

struct SceneData {
    std::string SceneName;
    template <class V>
    void Fields(V& v) {
        v("SceneName", SceneName);
    }
};

struct AssetBundleData {
    std::string Id;
    std::vector<ResourceData> ResourceDatas;
    std::vector<SceneData> SceneDatas;
    std::vector<std::string> Dependencies;
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("ResourceDatas", ResourceDatas);
        v("SceneDatas", SceneDatas);
        v("Dependencies", Dependencies);
    }
};

struct LocationData {
    std::string Id;
    LocationType Location = LocationType::Streaming;
    std::vector<AssetBundleData> AssetBundleDatas;
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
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
    [[nodiscard]] const LocationData* GetLocationData(const std::string& locationId) const;
    [[nodiscard]] const AssetBundleData* GetAssetBundleData(const std::string& bundleId) const;

private:
    std::map<std::string, const LocationData*> locations_;
    std::map<std::string, const AssetBundleData*> bundles_;
};

}  // namespace kit
