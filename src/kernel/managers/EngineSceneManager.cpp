/*
 * Switches scenes in a routine hosted by the application's task factory: it raises SceneRequested,
 * runs the preload actions, then loads the scene by name. The asyncLoading flag chooses between
 * yielding to the actions and the load, and doing everything in a single step. Additive loads are
 * handed back as tasks instead and raise no scene event.
 */
#include "kernel/managers/EngineSceneManager.h"

#include "engine/SceneManager.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/text/Format.h"
#include "kernel/services/IServiceResolver.h"
#include "kernel/services/null/NullService.h"
#include "kernel/tasks/RoutineTask.h"
#include "kernel/tasks/TaskFactory.h"

namespace kernel {

using foundation::CoreLogger;
using foundation::Format;

std::shared_ptr<ITask<>> EngineSceneManager::GetInitializer(IServiceResolver& resolver) {
    _taskFactory = &resolver.TaskFactory();
    return _taskFactory->FromEnumerableAction(&NullService::Init);
}

void EngineSceneManager::SwitchScene(const std::string& newScene,
                                     const kernel::PreloadActions& preloadActions) {
    TaskFactory::Application().StartRoutine(
        [this, newScene, preloadActions] { return _SwitchScene(newScene, preloadActions); });
}

// Takes its arguments by value: the routine outlives the call that made it, and references could
// dangle after the first yield.
eng::Routine EngineSceneManager::_SwitchScene(std::string newScene,
                                              kernel::PreloadActions preloadActions) {
    events_.Raise(SceneEvent::SceneRequested, newScene);
    if (!asyncLoading) {
        HandlePreloadActions(preloadActions);
        CoreLogger::LogNotice("EngineSceneManager",
                              [&] { return Format("switching to scene {0}", newScene); });
        eng::SceneManager::LoadScene(newScene);
        // Here the event follows the LoadScene call, while the asynchronous path raises it before
        // asking for the load.
        events_.Raise(SceneEvent::SceneLoadStarted, newScene);
        co_return;
    }
    co_yield PreloadActions(preloadActions);
    CoreLogger::LogNotice("EngineSceneManager",
                          [&] { return Format("switching to scene {0}", newScene); });
    events_.Raise(SceneEvent::SceneLoadStarted, newScene);
    // Without an operation there is nothing to wait for, and the routine simply ends.
    if (auto load = eng::SceneManager::LoadSceneAsync(newScene))
        co_yield eng::AsyncOperationPtr(load);
}

std::shared_ptr<ITask<>> EngineSceneManager::GetAdditiveLoader(
    const std::string& sceneName, std::shared_ptr<eng::ObjectTemplate>,
    const std::vector<eng::Ref<eng::SceneObject>>&) {
    // The factory is known only after GetInitializer; before that the application's own is used.
    ITaskFactory& factory =
        _taskFactory ? *_taskFactory : static_cast<ITaskFactory&>(TaskFactory::Application());
    auto load = eng::SceneManager::LoadSceneAsync(sceneName, eng::LoadSceneMode::Additive);
    if (load) {
        load->SetAllowSceneActivation(false);
    }
    auto task = factory.FromAsyncOperation(eng::AsyncOperationPtr(load));
    task->SetName(Format("load scene {0}", sceneName));
    return task;
}

}  // namespace kernel
