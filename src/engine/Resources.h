#pragma once
// Assets of the resources folder (<content>/Resources) by path, without the file's kind ending:
//   auto config = eng::Resources::Load<eng::TextAsset>("Framework/Config/logger");
// A load of any type gives the first file of that path; a typed load the first that is a T. Assets
// are cached: loading again gives the same object until it is unloaded. A missing file gives null
// and a warning naming it; a path with "..", a backslash or a leading '/' is refused.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/AsyncOperation.h"
#include "engine/ResourceRequest.h"

namespace eng {

class Resources {
public:
    static std::shared_ptr<Asset> Load(std::string_view path) {
        return Load(path, &IsAssetOf<Asset>);
    }
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(path, &IsAssetOf<T>));
    }
    static std::shared_ptr<Asset> Load(std::string_view path, AssetTest test);
    // Whether a file of that path is there, without loading it or warning when it is not (for
    // lookups that try several folders in turn).
    static bool Exists(std::string_view path);

    // Every T at or below `folder` ("" for all), ordered by path.
    template <class T = Asset>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> typed;
        for (auto& asset : LoadAll(folder, &IsAssetOf<T>))
            typed.push_back(std::static_pointer_cast<T>(asset));
        return typed;
    }
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder, AssetTest test);

    // The same load, finished in the next SceneLoads phase.
    template <class T = Asset>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsync(path, &IsAssetOf<T>);
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, AssetTest test);

    // Drops the cached asset, so that the next load reads its file again; holders keep theirs.
    static void UnloadAsset(const Asset& asset);
    // Drops every cached asset that nothing else holds; done in the next SceneLoads phase.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
};

}  // namespace eng
