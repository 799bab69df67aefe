/*
 * Runs the start-up sequence as one routine, InitAsync, which can be entered through Init or
 * through the task from GetInitializer. It waits for the helper's configuration, then passes each
 * group load to RunLoadRequest, which steps it in a second routine and mirrors its progress on the
 * bar.
 */
#include "kit/resources/GameAssetPreInitSample.h"

#include "kernel/services/IServiceResolver.h"
#include "kit/resources/GameAssetHelperSample.h"
#include "kit/resources/ResourceDebug.h"

namespace kit {
namespace {

constexpr const char* kName = "GameAssetPreInitSample";

}  // namespace

void GameAssetPreInitSample::Init() { StartRoutine(InitAsync()); }

std::shared_ptr<kernel::ITask<>> GameAssetPreInitSample::GetInitializer(
    kernel::IServiceResolver& resolver) {
    // The lambda captures this, so the component must outlive the task.
    return resolver.TaskFactory().FromEnumerableAction([this] { return InitAsync(); });
}

eng::Routine GameAssetPreInitSample::InitAsync() {
    GameAssetHelperSample& helper = GameAssetHelperSample::Instance();
    co_yield helper.Init();
    if (!helper.IsInited()) {
        ResourceDebug::Log("{0}->InitAsync: init failed.", kName);
        Done.Raise(false);
        co_return;
    }
    ResourceDebug::Log("{0}->InitAsync: init success.", kName);
    UpdateLoadingProgress(0.1f);
    std::shared_ptr<LoadRequest> locations = helper.LoadAllLocationsAsync();
    // The shares join up: 0.1 for the configuration, 0.6 for locations up to 0.7, then 0.3 for
    // bundles. Locations half done show 0.5 × 0.6 + 0.1 = 0.4.
    co_yield RunLoadRequest(locations, 0.1f, 0.6f);
    ResourceDebug::Log("{0}->InitAsync: location load finish: error [{1}]", kName,
                       locations->Error());
    std::shared_ptr<LoadRequest> bundles = helper.LoadAllAssetBundlesAsync();
    co_yield RunLoadRequest(bundles, 0.7f, 0.3f);
    ResourceDebug::Log("{0}->InitAsync: asset bundle load finish: error [{1}]", kName,
                       bundles->Error());
    UpdateLoadingProgress(1);
    Done.Raise(true);
}

eng::Routine GameAssetPreInitSample::RunLoadRequest(std::shared_ptr<LoadRequest> request,
                                                    float startProgress, float stepProgress) {
    // This routine does the stepping; the loop below only watches, and ends once the other has
    // finished the request.
    StartRoutine(LoadRequest::Run(request));
    while (!request->IsDone()) {
        co_yield eng::EndOfFrame{};
        UpdateLoadingProgress(request->Progress(), startProgress, stepProgress);
    }
    // Puts the bar at the end of its share even when the request was done before the loop began.
    UpdateLoadingProgress(startProgress + stepProgress);
    AddLoadingInfo(request->Error());
}

void GameAssetPreInitSample::UpdateLoadingProgress(float progress) {
    if (_loadingBar) _loadingBar->SetFillAmount(progress);
}

void GameAssetPreInitSample::AddLoadingInfo(const std::string& info) {
    // Group errors already end in a line break, so the one added here leaves a blank line after
    // them.
    if (_loadingInfo && !info.empty()) _loadingInfo->text += info + "\n";
}

}  // namespace kit
