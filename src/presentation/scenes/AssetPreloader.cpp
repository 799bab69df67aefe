#include "presentation/scenes/AssetPreloader.h"

#include <optional>

#include "kernel/app/GameApplication.h"

namespace presentation {

void AssetPreloader::OnStarted() { StartRoutine(Load()); }

std::shared_ptr<eng::Asset> AssetPreloader::GetResource(const std::string& name, bool,
                                                        eng::AssetTest test) {
    const std::shared_ptr<eng::Asset>& found = _resources.Item(name);
    return found && test(*found) ? found : nullptr;
}

eng::Routine AssetPreloader::Load() {
    // The answer lands in a box of its own, so an answer that comes after the preloader went
    // touches nothing of it.
    auto arrived = std::make_shared<std::optional<kernel::ResourceMap>>();
    kernel::IGameApplication* application = kernel::GameApplication::Instance();
    kernel::ServiceRef<kernel::IAssetManager> assets;
    if (application) assets = application->AssetManager();
    if (assets) {
        assets->LoadResources(resourceNames,
                              [arrived](const kernel::ResourceMap& map) { *arrived = map; });
    } else {
        *arrived = kernel::ResourceMap(nullptr);
    }
    while (!*arrived) co_yield eng::NextFrame{};
    _done = true;
    _resources = std::move(**arrived);
}

}  // namespace presentation
