#pragma once
// The kernel: the one component through which the whole system reaches the framework's
// services. It is a task factory, routine host and main-thread dispatcher at once, lives on an
// object that survives every scene load, and brings the application up through Init: services
// resolved in a fixed order, the logger configured, the start-up modules initialised stage by
// stage and started, then a wait for the main context's start sequence.
//
// The statics hold the singleton, the start-up flags, the framework resource folders and the
// configuration cache.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "foundation/json/DataElement.h"
#include "foundation/log/CoreLogger.h"
#include "kernel/app/ApplicationEvents.h"
#include "kernel/app/IConfigurationService.h"
#include "kernel/app/IGameApplication.h"
#include "kernel/interfaces/IAssetManager.h"
#include "kernel/interfaces/IBackButtonService.h"
#include "kernel/interfaces/IGeneralDialogService.h"
#include "kernel/interfaces/ILocalNotificationServices.h"
#include "kernel/interfaces/IModalityManager.h"
#include "kernel/interfaces/ISceneController.h"
#include "kernel/interfaces/ISceneManager.h"
#include "kernel/modules/ModuleContainer.h"
#include "kernel/services/ServiceResolver.h"
#include "kernel/tasks/TaskFactory.h"
#include "kernel/tasks/TaskQueue.h"

namespace kernel {

class GameApplication : public TaskFactory, public IGameApplication, public ISceneController {
public:
    GameApplication();
    ~GameApplication() override;

    // --- settings of the kernel object template
    float initTimeout = 20;
    bool AllowSynchronousCreation = true;
    std::string synchronousCreationFallbackScene;
    int targetFrameRate = 30;

    template <class V>
    void Fields(V& v) {
        TaskFactory::Fields(v);
        v("initTimeout", initTimeout);
        v("AllowSynchronousCreation", AllowSynchronousCreation);
        v("synchronousCreationFallbackScene", synchronousCreationFallbackScene);
        v("targetFrameRate", targetFrameRate);
    }

    // --- the singleton
    // While start-up runs every read logs the early-access warning.
    // These three give the kernel component, owned by the world on an object that survives loads.
    static IGameApplication* Instance();
    static GameApplication* CreateOrGet();
    static GameApplication* CreateInstanceSync();
    // Raised once when the non-blocking initialisation has finished.
    static Event<> InitDone;
    static bool InitInProgress() { return s_initInProgress; }
    // Forgets the singleton, the start-up flags, InitDone's handlers, the configuration cache and
    // the settings asset (the kernel does this when it goes; tests that use the statics without a
    // kernel call it).
    static void ResetStatics();

    // --- framework resources and configuration
    static const std::string s_frameworkResourcePath;
    static const std::string s_applicationResourceName;
    static const std::string s_defaultConfigName;
    // The four framework folders in lookup order, for the running platform.
    static std::vector<std::string> FrameworkFolders();
    static std::shared_ptr<eng::Asset> LoadFrameworkResource(
        const std::string& name, eng::AssetTest test = &eng::IsAssetOf<eng::Asset>);
    template <class T>
    static std::shared_ptr<T> LoadFrameworkResource(const std::string& name) {
        return std::static_pointer_cast<T>(LoadFrameworkResource(name, &eng::IsAssetOf<T>));
    }
    static std::vector<std::shared_ptr<eng::Asset>> LoadCascadingFrameworkResource(
        const std::string& name, eng::AssetTest test);
    // LoadFrameworkResource of any asset, as the asset manager's framework lookup.
    static std::function<std::shared_ptr<eng::Asset>(const std::string&)> FrameworkLookup();
    // The document "Config/" + id merged over the framework folders, most specific first; the
    // Null element when there is none. Every caller gets the one cached tree, so a change made
    // through it is seen by later callers.
    static foundation::json::DataElementPtr GetConfiguration(const std::string& id);
    void LoadLoggerConfig();

    // --- start-up
    // The initialisation routine: spread over frames (block false) or all in its first step.
    eng::Routine Init(bool block);
    void CreateServiceResolver();
    void CreateModuleContainer();

    // --- engine hooks
    void OnCreated() override;
    void OnAppFocus(bool focused) override;
    void OnAppPaused(bool paused) override;
    void OnAppQuit() override;
    void OnLevelLoaded(int buildIndex) override;

    // --- events (the IApplicationEvents forwarder hears them first)
    Event<> GainedFocus, LostFocus, Paused, Quit;
    Event<float> Resumed;
    Event<int> LevelLoaded;

    // --- IGameApplication
    ServiceRef<IAssetManager> AssetManager() const override { return _assetManager; }
    ServiceRef<ILocalNotificationServices> NotificationServices() const override {
        return _notificationServices;
    }
    ServiceRef<ISceneManager> SceneManager() const override { return _sceneManager; }
    ServiceRef<IGeneralDialogService> GeneralDialog() const override {
        return _generalDialogService;
    }
    ServiceRef<IBackButtonService> BackButtonService() const override { return _backButtonService; }
    ServiceRef<IModalityManager> ModalityManager() const override { return _modalityManager; }
    IApplicationEvents& ApplicationEvents() override { return *_applicationEvents; }
    ServiceRef<IConfigurationService> Configuration() const override {
        return _configurationService;
    }
    IDispatcher& Dispatcher() override { return *this; }
    IServiceResolver& ServiceResolver() override { return *_serviceResolver; }
    kernel::ModuleContainer& ModuleContainer() override { return *_gameModules; }
    bool ContextServicesInitDone() const override { return contextServicesInitDone_; }
    void SetContextServicesInitDone(bool done) override { contextServicesInitDone_ = done; }
    void FailContextServicesInit(const std::string& reason) override;
    const kernel::PopupResultHandler& PopupResultHandler() const override;
    // A shared receiver that only logs the handle it receives.
    static const kernel::PopupHandleReceiver& PopupHandleReceiver();

    // ITaskFactory and IRoutineFactory are the kernel itself.
    ITaskFactory& TaskFactory() override { return *this; }
    IRoutineFactory& RoutineFactory() override { return *this; }

    // --- ISceneController, as the kernel answers it when no scene controller is alive
    std::string SceneName() const override { return "<Unknown>"; }
    bool AddExit(std::shared_ptr<ISceneExit>) override { return false; }
    void PrepareToUnload() override {}
    bool ReadyToUnload() const override { return true; }
    void OnSceneClosing() override {}
    eng::Transform& SceneTransform() override { return GetTransform(); }

    std::string ToString() const;

private:
    class ConfigurationServiceAdaptor;
    // Queues the resolution of one service into one field (Init's T3 and T6).
    template <class T>
    void QueueResolve(ServiceRef<T>& field, bool block);
    void QueueStageRange(int fromStage, int toStage, bool block);
    eng::Routine WaitForContextServicesInit();

    ServiceRef<IAssetManager> _assetManager;
    ServiceRef<ILocalNotificationServices> _notificationServices;
    ServiceRef<ISceneManager> _sceneManager;
    ServiceRef<IGeneralDialogService> _generalDialogService;
    ServiceRef<IBackButtonService> _backButtonService;
    ServiceRef<IModalityManager> _modalityManager;
    std::unique_ptr<ApplicaitonEvents> _applicationEvents;
    ServiceRef<IConfigurationService> _configurationService;
    std::unique_ptr<kernel::ServiceResolver> _serviceResolver;
    TaskQueue* _taskQueue = nullptr;
    float _pauseStart = 0;
    bool pauseOpen_ = false;
    std::unique_ptr<kernel::ModuleContainer> _gameModules;
    bool contextServicesInitDone_ = false;
    std::string contextServicesFailure_;  // empty while nothing failed
    int loggerModule_ = 0;
    // What holds start-up now, named in the time-out warning.
    std::string startupHolder_;

    static GameApplication* s_instance;
    static bool s_earlyAccess;
    static bool s_initInProgress;
    static std::map<std::string, foundation::json::DataElementPtr> s_config;
};

}  // namespace kernel
