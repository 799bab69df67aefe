#pragma once
// A scene's half of the framework's switching protocol. On creation it becomes the current
// controller; from its first frame it waits for its entries (the ISceneEntry components on its
// object and below, and those added with AddEntry), then counts as started: it collects the
// scene's resource libraries, takes the back key and raises SceneStarted. Asked to prepare for
// unloading, it runs every exit's routine side by side on the kernel and, once all have ended,
// is ready to unload.
//
// It is the scene's own dispatcher, routine factory and task factory, so work started through it
// ends with the scene. With no controller alive, Current() is the kernel.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "kernel/interfaces/IAssetManager.h"
#include "kernel/interfaces/IBackButtonService.h"
#include "kernel/interfaces/ISceneController.h"
#include "kernel/tasks/Event.h"
#include "kernel/tasks/HostRef.h"
#include "kernel/tasks/TaskFactory.h"
#include "presentation/scenes/ISceneEntry.h"
#include "presentation/scenes/SceneType.h"

namespace presentation {

class SceneController : public kernel::TaskFactory,
                        public kernel::IResourceLibrary,
                        public kernel::ISceneController,
                        public kernel::IBackButtonListener {
public:
    // Entries still waited on after this many real seconds are named in a warning.
    static constexpr float kEntryWarningSeconds = 10;

    bool handleBackButton = true;
    std::string sceneName;
    SceneType sceneType = SceneType::Gameplay;
    std::string forceInitScene;
    static inline bool s_jumpToInitOnTestScenes = true;

    template <class V>
    void Fields(V& v) {
        kernel::TaskFactory::Fields(v);
        v("handleBackButton", handleBackButton);
        v("sceneName", sceneName);
        v("sceneType", sceneType);
        v("forceInitScene", forceInitScene);
    }

    // The newest controller while it is alive, else the kernel (null without one).
    static kernel::ISceneController* Current();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // --- IResourceLibrary: the first answer of the scene's libraries, once it has started
    using kernel::IResourceLibrary::GetResource;
    std::shared_ptr<eng::Asset> GetResource(const std::string& name, bool isCascading,
                                            eng::AssetTest test) override;

    // --- ISceneController
    std::string SceneName() const override;
    kernel::IDispatcher& Dispatcher() override { return *this; }
    // Refused (false) while the exits run.
    bool AddExit(std::shared_ptr<kernel::ISceneExit> exit) override;
    void PrepareToUnload() override;
    bool ReadyToUnload() const override { return _readyToUnload; }
    void OnSceneClosing() override;
    kernel::ITaskFactory& TaskFactory() override { return *this; }
    kernel::IRoutineFactory& RoutineFactory() override { return *this; }
    eng::Transform& SceneTransform() override { return GetTransform(); }

    // Refused (false) while the entries are waited on.
    bool AddEntry(ISceneEntry* entry);
    bool ReadyToRun() const { return _readyToRun; }

    // --- IBackButtonListener
    void SubscribeToBackButtonEvent() override;
    void UnSubscribeFromBackButtonEvent() override;
    // Runs the service's default action (the application quits) and counts the key as handled.
    bool HandleBackButtonPress() override;

    int SubscribeSceneStarted(std::function<void()> handler) {
        return SceneStarted.Subscribe(std::move(handler));
    }
    void UnsubscribeSceneStarted(int id) { SceneStarted.Unsubscribe(id); }

private:
    eng::Routine Init();
    eng::Routine Terminate();

    static inline std::vector<eng::Ref<SceneController>> s_activeControllers;
    std::vector<std::shared_ptr<kernel::ISceneExit>> _pendingExits;
    bool _readyToUnload = false;
    std::vector<kernel::HostRef<ISceneEntry>> _pendingEntries;
    std::vector<kernel::HostRef<kernel::IResourceLibrary>> _resourceLibraries;
    static inline eng::Ref<SceneController> s_current;
    bool _readyToRun = false;
    bool _inEntry = false;
    bool _inExit = false;
    kernel::Event<> SceneStarted;
};

}  // namespace presentation
