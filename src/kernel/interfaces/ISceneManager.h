#pragma once
// The framework's scene switcher: leaves the current scene and loads the named engine scene,
// announcing each step through its events.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "kernel/interfaces/IService.h"
#include "kernel/tasks/IEnumerableAction.h"

namespace kernel {

using PreloadActions = std::vector<std::shared_ptr<IEnumerableAction<>>>;

enum class SceneEvent {
    SceneRequested,
    SceneLoadStarted,
    SceneLoaded,
    TransitionOutStarted,
    TransitionOutEnded,
    TransitionInStarted,
    TransitionInEnded,
};

class ISceneManager : public virtual IService {
public:
    using SceneHandler = std::function<void(const std::string& sceneName)>;

    virtual void SwitchScene(const std::string& newScene, const PreloadActions& preloadActions) = 0;
    virtual void SwitchScene(const std::string& newScene) = 0;
    virtual int AddHandler(SceneEvent event, SceneHandler handler) = 0;
    virtual void RemoveHandler(SceneEvent event, int id) = 0;
    virtual std::shared_ptr<ITask<>> GetAdditiveLoader(
        const std::string& sceneName, std::shared_ptr<eng::ObjectTemplate> sceneTransition,
        const std::vector<eng::Ref<eng::SceneObject>>& removals) = 0;
    // Tasks kept for the scene being loaded; the manager itself never runs them.
    virtual void QueueLoadAction(std::shared_ptr<ITask<>> task) = 0;
    virtual const std::vector<std::shared_ptr<ITask<>>>& LoadActions() const = 0;
    virtual std::optional<std::string> PendingLoad() const = 0;
    // The scene objects of the transitions the manager plays.
    virtual std::vector<eng::Ref<eng::SceneObject>> Transitions() const = 0;
};

}  // namespace kernel
