#pragma once
// The kernel as the rest of the system sees it: the framework's services, the task machinery and
// the flag that the main context sets when its start sequence has finished.
#include <memory>

namespace kernel {

class IApplicationEvents;
class IAssetManager;
class IBackButtonService;
class IConfigurationService;
class IDispatcher;
class IGeneralDialogService;
class ILocalNotificationServices;
class IModalityManager;
class IModuleContainer;
class IRoutineFactory;
class ISceneManager;
class IServiceResolver;
class ITaskFactory;

class IGameApplication {
public:
    virtual ~IGameApplication() = default;
    virtual std::shared_ptr<IAssetManager> AssetManager() const = 0;
    virtual std::shared_ptr<ILocalNotificationServices> NotificationServices() const = 0;
    virtual std::shared_ptr<ISceneManager> SceneManager() const = 0;
    virtual std::shared_ptr<IGeneralDialogService> GeneralDialog() const = 0;
    virtual std::shared_ptr<IBackButtonService> BackButtonService() const = 0;
    virtual ITaskFactory& TaskFactory() = 0;
    virtual std::shared_ptr<IModalityManager> ModalityManager() const = 0;
    virtual IApplicationEvents& ApplicationEvents() = 0;
    // Empty after start-up unless a provider offers it; GameApplication::GetConfiguration serves.
    virtual std::shared_ptr<IConfigurationService> Configuration() const = 0;
    virtual IDispatcher& Dispatcher() = 0;
    virtual IServiceResolver& ServiceResolver() = 0;
    virtual IModuleContainer& ModuleContainer() = 0;
    virtual IRoutineFactory& RoutineFactory() = 0;
    virtual bool ContextServicesInitDone() const = 0;
    virtual void SetContextServicesInitDone(bool done) = 0;
};

}  // namespace kernel
