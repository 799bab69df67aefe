#pragma once
// The kernel as the rest of the system sees it: the framework's services, the task machinery and
// the flag that the main context sets when its start sequence has finished. A service that lives
// on the kernel object reads empty once it is destroyed.
#include <memory>
#include <string>

#include "kernel/interfaces/PopupResult.h"
#include "kernel/services/ServiceRef.h"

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
    virtual ServiceRef<IAssetManager> AssetManager() const = 0;
    virtual ServiceRef<ILocalNotificationServices> NotificationServices() const = 0;
    virtual ServiceRef<ISceneManager> SceneManager() const = 0;
    virtual ServiceRef<IGeneralDialogService> GeneralDialog() const = 0;
    virtual ServiceRef<IBackButtonService> BackButtonService() const = 0;
    virtual ITaskFactory& TaskFactory() = 0;
    virtual ServiceRef<IModalityManager> ModalityManager() const = 0;
    virtual IApplicationEvents& ApplicationEvents() = 0;
    // Empty after start-up unless a provider offers it; GameApplication::GetConfiguration serves.
    virtual ServiceRef<IConfigurationService> Configuration() const = 0;
    virtual IDispatcher& Dispatcher() = 0;
    virtual IServiceResolver& ServiceResolver() = 0;
    virtual IModuleContainer& ModuleContainer() = 0;
    virtual IRoutineFactory& RoutineFactory() = 0;
    virtual bool ContextServicesInitDone() const = 0;
    virtual void SetContextServicesInitDone(bool done) = 0;
    // The start sequence stopped before it was done: start-up ends with a critical line and the
    // application quits, instead of waiting for a flag that never comes.
    virtual void FailContextServicesInit(const std::string& reason) = 0;
    // A shared handler that only logs the result it receives.
    virtual const kernel::PopupResultHandler& PopupResultHandler() const = 0;
};

}  // namespace kernel
