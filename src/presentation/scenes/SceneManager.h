#pragma once
// The framework's full scene switcher, a service on the kernel object. A request maps the scene
// name, announces itself and starts one SceneLoaderTask; the tasks order themselves through the
// pending mark (each waits for the one it replaced). The manager relays the phase events of the
// transitions it hooks and announces every load that ended Done as SceneLoaded (it is the only
// scene manager that does). It never raises SceneLoadStarted.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "foundation/collections/Mapper.h"
#include "foundation/extensions/StringPair.h"
#include "kernel/interfaces/ISceneManager.h"
#include "kernel/managers/SceneEvents.h"
#include "kernel/managers/ScenePreloading.h"
#include "kernel/services/FrameService.h"
#include "presentation/scenes/ISceneLoaderTask.h"

namespace presentation {

class SceneLoaderTask;
class SceneTransition;

class SceneManager : public kernel::FrameService,
                     public kernel::ISceneManager,
                     public kernel::ScenePreloading {
public:
    std::shared_ptr<eng::ObjectTemplate> defaultSceneTransition;
    std::vector<foundation::StringPair> sceneMapping;
    // Real seconds.
    float sceneUnloadTimeout = 5;
    bool asyncLoading = false;
    bool asyncPreloading = true;
    float additiveLoaderWatermark = 0.9f;
    float additiveLoaderDelay = 1;

    template <class V>
    void Fields(V& v) {
        v("defaultSceneTransition", defaultSceneTransition);
        v("sceneMapping", sceneMapping);
        v("sceneUnloadTimeout", sceneUnloadTimeout);
        v("asyncLoading", asyncLoading);
        v("asyncPreloading", asyncPreloading);
        v("additiveLoaderWatermark", additiveLoaderWatermark);
        v("additiveLoaderDelay", additiveLoaderDelay);
    }

    void OnCreated() override;
    // Leaves the transitions still hooked, so none calls a manager that is gone.
    void OnDestroyed() override;

    // --- ISceneManager
    void SwitchScene(const std::string& newScene,
                     const kernel::PreloadActions& preloadActions) override;
    void SwitchScene(const std::string& newScene) override { SwitchScene(newScene, {}); }
    int AddHandler(kernel::SceneEvent event, SceneHandler handler) override {
        return events_.Add(event, std::move(handler));
    }
    void RemoveHandler(kernel::SceneEvent event, int id) override { events_.Remove(event, id); }
    // Additive loading is not supported here: a replacing loader task for the scene, unstarted.
    std::shared_ptr<kernel::ITask<>> GetAdditiveLoader(
        const std::string& sceneName, std::shared_ptr<eng::ObjectTemplate> sceneTransition,
        const std::vector<eng::Ref<eng::SceneObject>>& removals) override;
    void QueueLoadAction(std::shared_ptr<kernel::ITask<>> task) override {
        _loadActions.push_back(std::move(task));
    }
    const std::vector<std::shared_ptr<kernel::ITask<>>>& LoadActions() const override {
        return _loadActions;
    }
    std::optional<std::string> PendingLoad() const override;
    std::vector<eng::Ref<eng::SceneObject>> Transitions() const override;

    // A loader task for the scene (a missing transition is the default one), which announces
    // SceneLoaded when it ends Done. Not started.
    std::shared_ptr<SceneLoaderTask> GetLoader(const std::string& sceneName,
                                               std::shared_ptr<eng::ObjectTemplate> sceneTransition,
                                               const kernel::PreloadActions& preloadActions);
    // The requested name's engine scene; a name without an entry maps to itself.
    std::string MapScene(const std::string& name) const { return _sceneMapping.Item(name); }

    void HookTransition(SceneTransition* transition);
    void UnhookTransition(SceneTransition* transition);

    const std::shared_ptr<ISceneLoaderTask>& PendingLoadTask() const { return _pendingLoad; }
    void SetPendingLoadTask(std::shared_ptr<ISceneLoaderTask> task) {
        _pendingLoad = std::move(task);
    }

private:
    struct Hooked {
        eng::Ref<SceneTransition> transition;
        int outStarted, inStarted, outEnded, inEnded;
    };
    void Relay(kernel::SceneEvent event, const char* line);

    foundation::DictionaryMapper<std::string, std::string> _sceneMapping{
        [](const std::string& name) { return name; }};
    std::shared_ptr<ISceneLoaderTask> _pendingLoad;
    kernel::SceneEvents events_;
    std::vector<std::shared_ptr<kernel::ITask<>>> _loadActions;
    std::vector<Hooked> hooked_;
};

}  // namespace presentation
