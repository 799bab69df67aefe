#pragma once
// The framework's one service for loading the engine's assets by path: at once, as tasks, or as
// routine factories that warm caches.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "foundation/DefaultingDictionary.h"
#include "kernel/interfaces/IService.h"
#include "kernel/tasks/IEnumerableAction.h"

namespace kernel {

class IResourceLibrary {
public:
    virtual ~IResourceLibrary() = default;
    // The asset of that path passing `test`, or null. Cascading looks in the framework folders
    // first.
    virtual std::shared_ptr<eng::Asset> GetResource(const std::string& name, bool isCascading,
                                                    eng::AssetTest test) = 0;

    template <class T>
    std::shared_ptr<T> GetResource(const std::string& name, bool isCascading = false) {
        return std::static_pointer_cast<T>(GetResource(name, isCascading, &eng::IsAssetOf<T>));
    }
};

using ResourceMap = foundation::DefaultingDictionary<std::string, std::shared_ptr<eng::Asset>>;

class IAssetManager : public virtual IService, public IResourceLibrary {
public:
    virtual std::shared_ptr<ITask<std::shared_ptr<eng::Asset>>> LoadResource(
        const std::string& name) = 0;
    virtual void LoadResources(const std::vector<std::string>& names,
                               std::function<void(const ResourceMap&)> handler) = 0;
    virtual RoutineMaker GetBundleCacher(const std::vector<std::string>& bundleNames) = 0;
    virtual RoutineMaker GetResourceCacher(const std::vector<std::string>& resourceNames) = 0;
};

}  // namespace kernel
