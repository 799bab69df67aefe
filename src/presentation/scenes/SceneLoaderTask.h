#pragma once
// One full scene switch of the SceneManager: queues behind the switch in progress (the pending
// mark), puts a copy of the transition under the current scene's controller, asks the controller
// to terminate and waits (at most the manager's unload time-out, in real seconds) until it is
// ready, runs the preload actions, loads the scene replacing the loaded ones, and clears the mark.
// Loads cannot be cancelled.
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kernel/interfaces/ISceneController.h"
#include "kernel/interfaces/ISceneManager.h"
#include "kernel/tasks/ControllerTask.h"
#include "kernel/tasks/Event.h"
#include "presentation/scenes/ISceneLoaderTask.h"

namespace kernel {
class IApplicationEvents;
}

namespace presentation {

class SceneManager;
class SceneTransition;

class SceneLoaderTask : public kernel::ControllerTask, public ISceneLoaderTask {
public:
    using kernel::ControllerTask::Cancel;

    SceneLoaderTask(SceneManager& sceneManager, std::string sceneName,
                    std::shared_ptr<eng::ObjectTemplate> sceneTransition,
                    kernel::PreloadActions preloadActions);
    ~SceneLoaderTask() override;

    std::string SceneName() const override { return _sceneName; }
    // Refused: logs an error and the load goes on.
    void Cancel() override;

    // Raised when the engine load has been issued.
    kernel::Event<> SceneLoadStarted;

protected:
    eng::Routine Controller() override;

private:
    void OnLevelLoaded();
    void LeaveLevelLoaded();
    // The copy of the template, placed under the controller; the copy's first transition is
    // hooked into the manager and returned.
    // Owned by the world, with the copy it belongs to.
    SceneTransition* InjectTransition(const eng::ObjectTemplate& sceneTransition,
                                      kernel::ISceneController& current);

    std::string _sceneName;
    eng::Ref<SceneManager> _sceneManager;
    std::shared_ptr<eng::ObjectTemplate> _sceneTransition;
    kernel::PreloadActions _preloadActions;
    float _levelLoadStart = -1;
    int _levelLoadStartFrame = -1;
    eng::AsyncOperationPtr _asyncLoadOperation;
    eng::Ref<eng::SceneObject> injectedCopy_;
    // The kernel whose LevelLoaded event this task is subscribed to, while it is; its events are
    // only left while it is still there.
    eng::Ref<eng::Object> kernel_;
    kernel::IApplicationEvents* applicationEvents_ = nullptr;
    int levelLoadedId_ = 0;
};

}  // namespace presentation
