#pragma once
// Turns the kernel's level-loaded, pause and quit events and the scene manager's first "scene
// loaded" into signals, with crash-report breadcrumbs. A singleton of the main context: its hooks
// are in place from its injection on (Init runs after it).
#include <memory>

#include "engine/Logger.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "kernel/interfaces/IPublisherServices.h"
#include "kernel/interfaces/ISceneManager.h"
#include "kernel/services/ServiceRef.h"
#include "kernel/signals/KernelSignals.h"
#include "kernel/tasks/Event.h"
#include "presentation/PresentationSignals.h"

namespace kernel {
class IApplicationEvents;
}

namespace presentation {

class SceneManagerEvents {
public:
    static constexpr const char* Tag = "SceneManagerEvents";
    // Instantiated on every scene load when the resources hold it.
    static constexpr const char* kCrashToolsTemplate = "Debug/OnSceneUnloadCrashToolsImpl";

    std::shared_ptr<SceneLoadedSignal> sceneLoadedSignal;
    std::shared_ptr<kernel::FirstSceneLoadedSignal> firstSceneLoadedSignal;
    std::shared_ptr<kernel::GamePausedSignal> gamePausedSignal;
    std::shared_ptr<kernel::GameQuitSignal> gameQuitSignal;
    std::shared_ptr<kernel::ICrashTools> crashTools;
    std::shared_ptr<eng::Logger> logger;

    SceneManagerEvents() = default;
    SceneManagerEvents(const SceneManagerEvents&) = delete;
    SceneManagerEvents& operator=(const SceneManagerEvents&) = delete;
    // Leaves the events of a kernel and scene manager that are still there.
    ~SceneManagerEvents();

    template <class I>
    void Inject(I& in) {
        in(sceneLoadedSignal);
        in(firstSceneLoadedSignal);
        in(gamePausedSignal);
        in(gameQuitSignal);
        in(crashTools);
        in(logger);
    }
    void PostConstruct() { Init(); }
    void Init();

private:
    void OnLevelLoaded();
    void OnFirstSceneLoaded(const std::string& sceneName);

    std::shared_ptr<eng::ObjectTemplate> crashToolsTemplate_;
    // The events below belong to the kernel (its scene manager is one of its services), so they
    // are only left while it is still there.
    eng::Ref<eng::Object> kernel_;
    kernel::IApplicationEvents* applicationEvents_ = nullptr;
    kernel::Event<>::Id levelLoadedId_ = 0, pausedId_ = 0, quitId_ = 0;
    // Reads empty once a scene manager that the world owns is gone, so it is only left while there.
    kernel::ServiceRef<kernel::ISceneManager> sceneManager_;
    int firstSceneId_ = 0;
};

}  // namespace presentation
