#include "kit/resources/ResourceConfigData.h"

#include <algorithm>
#include <utility>

#include "engine/Console.h"
#include "kit/resources/ResourceDebug.h"

namespace kit {
namespace {

constexpr const char* kName = "ConfigData";

// A bundle id is the bundle's file name inside its location, joined onto the location's root:
// it must name one entry there and nothing else.
bool IsFileName(std::string_view id) {
    return !id.empty() && id.find_first_of("/\\") == std::string_view::npos &&
           id.find("..") == std::string_view::npos && id != "." &&
           id.find('\0') == std::string_view::npos;
}

}  // namespace

std::string ConfigData::GetResourceKey(std::string_view path, std::string_view type) {
    std::string key(type);
    key += '|';
    key += path;
    return key;
}

void ConfigData::Init() {
    InitDataDic();
    InitAssetBundleDependencies();
}

void ConfigData::InitDataDic() {
    locations_.clear();
    bundles_.clear();
    resources_.clear();
    scenes_.clear();
    for (LocationData& location : LocationDatas) {
        if (!locations_.emplace(location.Id, &location).second) {
            ResourceDebug::Log("{0}->InitData: location [{1}] duplicated !", kName, location.Id);
            continue;
        }
        for (AssetBundleData& bundle : location.AssetBundleDatas) {
            if (!IsFileName(bundle.Id)) {
                eng::Console::LogError(std::string(kName) + "->InitData: asset bundle id [" +
                                       bundle.Id +
                                       "] refused: it must be a plain file name, left out.");
                continue;
            }
            if (!bundles_.emplace(bundle.Id, &bundle).second) {
                ResourceDebug::Log("{0}->InitData: asset bundle [{1}] duplicated !", kName,
                                   bundle.Id);
                continue;
            }
            bundle.InLocation = &location;
            for (ResourceData& resource : bundle.ResourceDatas) {
                std::string key = GetResourceKey(resource.Path, resource.Type);
                resource.InAssetBundle = nullptr;
                if (resources_.contains(key)) {
                    ResourceDebug::Log("{0}->InitData: resource [{1}({2})] duplicated !", kName,
                                       key, bundle.Id);
                    continue;
                }
                resource.InAssetBundle = &bundle;
                resources_.emplace(std::move(key), &resource);
            }
            for (SceneData& scene : bundle.SceneDatas) {
                scene.InAssetBundle = nullptr;
                if (!scenes_.emplace(scene.SceneName, &scene).second) {
                    ResourceDebug::Log("{0}->InitData: scene [{1}({2})] duplicated !", kName,
                                       scene.SceneName, bundle.Id);
                    continue;
                }
                scene.InAssetBundle = &bundle;
            }
        }
    }
}

void ConfigData::InitAssetBundleDependencies() {
    for (auto& [id, bundle] : bundles_) {
        if (!bundle->Dependencies) {
            bundle->DependencyDatas.reset();
            continue;
        }
        std::vector<const AssetBundleData*> datas;
        for (const std::string& dependency : *bundle->Dependencies) {
            const AssetBundleData* found = GetAssetBundleData(dependency);
            if (!found) {
                ResourceDebug::Log(
                    "{0}->GetDependencyDatas: can NOT found dependency data [{1}] for asset bundle "
                    "[{2}]!",
                    kName, dependency, id);
                continue;
            }
            datas.push_back(found);
        }
        bundle->DependencyDatas = std::move(datas);
    }
    BreakDependencyCycles();
}

void ConfigData::BreakDependencyCycles() {
    enum class Mark { New, OnPath, Done };
    std::map<const AssetBundleData*, Mark> marks;
    struct Frame {
        AssetBundleData* bundle;
        std::size_t next = 0;
    };
    // Depth first from each bundle in document order, on an explicit stack (chains may be long).
    for (LocationData& location : LocationDatas) {
        for (AssetBundleData& start : location.AssetBundleDatas) {
            if (GetAssetBundleData(start.Id) != &start || marks[&start] != Mark::New) continue;
            std::vector<Frame> path{{&start}};
            marks[&start] = Mark::OnPath;
            while (!path.empty()) {
                Frame& top = path.back();
                auto& links = top.bundle->DependencyDatas;
                if (!links || top.next >= links->size()) {
                    marks[top.bundle] = Mark::Done;
                    path.pop_back();
                    continue;
                }
                const AssetBundleData* target = (*links)[top.next];
                const Mark mark = marks[target];
                if (mark == Mark::OnPath) {
                    std::string cycle;
                    auto from = std::find_if(path.begin(), path.end(),
                                             [&](const Frame& f) { return f.bundle == target; });
                    for (auto it = from; it != path.end(); ++it) cycle += it->bundle->Id + " -> ";
                    cycle += target->Id;
                    eng::Console::LogError(std::string(kName) +
                                           "->InitAssetBundleDependencies: dependency cycle [" +
                                           cycle + "], dependency [" + top.bundle->Id + " -> " +
                                           target->Id + "] dropped.");
                    links->erase(links->begin() + static_cast<std::ptrdiff_t>(top.next));
                    continue;
                }
                ++top.next;
                if (mark == Mark::New) {
                    AssetBundleData* next = bundles_.at(target->Id);
                    marks[next] = Mark::OnPath;
                    path.push_back({next});
                }
            }
        }
    }
}

const LocationData* ConfigData::GetLocationData(const std::string& locationId) const {
    auto it = locations_.find(locationId);
    return it == locations_.end() ? nullptr : it->second;
}

const AssetBundleData* ConfigData::GetAssetBundleData(const std::string& bundleId) const {
    auto it = bundles_.find(bundleId);
    return it == bundles_.end() ? nullptr : it->second;
}

const SceneData* ConfigData::GetSceneData(const std::string& sceneName) const {
    auto it = scenes_.find(sceneName);
    return it == scenes_.end() ? nullptr : it->second;
}

const ResourceData* ConfigData::GetResourceData(std::string_view path,
                                                std::string_view type) const {
    auto it = resources_.find(GetResourceKey(path, type));
    return it == resources_.end() ? nullptr : it->second;
}

}  // namespace kit
