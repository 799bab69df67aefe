#pragma once
// The plain scene manager: a switch announces itself, runs its preload actions, announces the
// load and has the engine load the scene by name, replacing the loaded scenes. It has no name
// mapping, no transitions and no pending mark, and never raises SceneLoaded or a transition event.
#include "kernel/interfaces/ISceneManager.h"
#include "kernel/managers/SceneEvents.h"
#include "kernel/managers/ScenePreloading.h"
#include "kernel/tasks/ITaskFactory.h"

namespace kernel {

class EngineSceneManager : public ISceneManager, public ScenePreloading {
public:
    std::shared_ptr<ITask<>> GetInitializer(IServiceResolver& resolver) override;

    void SwitchScene(const std::string& newScene,
                     const kernel::PreloadActions& preloadActions) override;
    void SwitchScene(const std::string& newScene) override { SwitchScene(newScene, {}); }
    int AddHandler(SceneEvent event, SceneHandler handler) override {
        return events_.Add(event, std::move(handler));
    }
    void RemoveHandler(SceneEvent event, int id) override { events_.Remove(event, id); }
    // Loads the scene additively with activation held back, so the task ends only by its time-out.
    std::shared_ptr<ITask<>> GetAdditiveLoader(
        const std::string& sceneName, std::shared_ptr<eng::ObjectTemplate>,
        const std::vector<eng::Ref<eng::SceneObject>>&) override;
    // Keeps nothing: LoadActions stays empty.
    void QueueLoadAction(std::shared_ptr<ITask<>>) override {}
    const std::vector<std::shared_ptr<ITask<>>>& LoadActions() const override {
        return _loadActions;
    }
    std::optional<std::string> PendingLoad() const override { return std::nullopt; }
    std::vector<eng::Ref<eng::SceneObject>> Transitions() const override { return {}; }

    bool asyncLoading = true;

private:
    eng::Routine _SwitchScene(std::string newScene, kernel::PreloadActions preloadActions);

    SceneEvents events_;
    ITaskFactory* _taskFactory = nullptr;
    std::vector<std::shared_ptr<ITask<>>> _loadActions;
};

}  // namespace kernel
