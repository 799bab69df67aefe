/*
 * Turns the configured string lists into one routine that runs the asset manager's bundle cacher
 * and then its resource cacher.
 */
#include "presentation/scenes/ResourcesLoader.h"

#include "engine/SceneObject.h"
#include "kernel/app/GameApplication.h"
#include "kernel/tasks/EnumerableAction.h"

namespace presentation {

namespace {
std::vector<std::string> AllTexts(
    const std::vector<std::shared_ptr<data::StringListAsset>>& lists) {
    std::vector<std::string> texts;
    for (const auto& list : lists) {
        if (list) texts.insert(texts.end(), list->strings.begin(), list->strings.end());
    }
    return texts;
}
}  // namespace

// An ordinary function, not a coroutine: the progress is already 1 when the caller receives the
// routine, before that routine has run. Without an application or asset manager it returns a null
// action, so the caller still gets a routine.
eng::Routine ResourcesLoader::Load() {
    _progress = 0;
    kernel::IGameApplication* application = kernel::GameApplication::Instance();
    kernel::ServiceRef<kernel::IAssetManager> assets;
    if (application) assets = application->AssetManager();
    if (!assets) {
        _progress = 1;
        return kernel::EnumerableAction::NullAction();
    }
    kernel::RoutineMaker resources = assets->GetResourceCacher(AllTexts(resourceLists));
    kernel::RoutineMaker bundles = assets->GetBundleCacher(AllTexts(bundleLists));
    _progress = 1;
    return kernel::EnumerableAction::Concat(std::move(bundles), std::move(resources))();
}

}  // namespace presentation
