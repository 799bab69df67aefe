#pragma once
// A scene entry that loads the listed resources through the kernel's asset manager and is done
// once they have arrived; afterwards it answers for them as a resource library.
#include <string>
#include <vector>

#include "kernel/interfaces/IAssetManager.h"
#include "presentation/scenes/SceneEntry.h"

namespace presentation {

class AssetPreloader : public SceneEntry, public kernel::IResourceLibrary {
public:
    std::vector<std::string> resourceNames;

    template <class V>
    void Fields(V& v) {
        v("resourceNames", resourceNames);
    }

    void OnStarted() override;
    using kernel::IResourceLibrary::GetResource;
    std::shared_ptr<eng::Asset> GetResource(const std::string& name, bool isCascading,
                                            eng::AssetTest test) override;

private:
    eng::Routine Load();

    kernel::ResourceMap _resources{nullptr};
};

}  // namespace presentation
