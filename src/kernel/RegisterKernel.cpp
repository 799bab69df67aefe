#include "kernel/RegisterKernel.h"

#include "engine/EngineJson.h"
#include "kernel/app/GameApplication.h"
#include "kernel/app/GameInitializer.h"
#include "kernel/app/GameStateModel.h"
#include "kernel/app/SplashScreen.h"
#include "kernel/app/ZarnSettingsData.h"
#include "kernel/managers/EngineAssetManager.h"
#include "kernel/managers/EngineSceneManager.h"
#include "kernel/modules/FrameService.h"
#include "kernel/modules/Module.h"
#include "kernel/services/null/NullAdServices.h"
#include "kernel/services/null/NullNotificationServices.h"
#include "kernel/services/null/NullPresentationServices.h"
#include "kernel/services/null/NullPublisherServices.h"
#include "kernel/services/null/NullSocialServices.h"
#include "kernel/signals/KernelSignals.h"
#include "kernel/tasks/RegisterTasks.h"
#include "meta/Registry.h"

namespace kernel {

void RegisterKernel(meta::Registry& registry) {
    RegisterTasks(registry);
    registry.Type<GameApplication>().Base<TaskFactory>().Implements<IGameApplication, ISceneController>();
    registry.Type<GameInitializer>().Base<eng::Behaviour>();
    registry.Type<SplashScreen>().Base<TaskQueue>().Implements<ISplashScreen>();
    registry.Type<Module>().Base<TaskFactory>().Implements<IModule>();
    registry.Type<FrameService>().Base<eng::Behaviour>().Implements<IService>();
    registry.Type<ZarnSettingsData>().Base<eng::DataAsset>();
    registry.Type<GameStateModel>();
    registry.Type<StartSignal>();
    registry.Type<StartSceneSignal>();
    registry.Type<FirstSceneLoadedSignal>();
    registry.Type<GamePausedSignal>();
    registry.Type<GameQuitSignal>();

    registry.Type<EngineSceneManager>().Implements<ISceneManager, IService>();
    registry.Type<EngineAssetManager>().Implements<IAssetManager, IResourceLibrary, IService>();
    registry.Type<NullModalityManager>().Implements<IModalityManager, IService>();
    registry.Type<NullBackButtonService>().Implements<IBackButtonService, IService>();
    registry.Type<NullGeneralDialogService>().Implements<IGeneralDialogService, IService>();
    registry.Type<NullNotifications>().Implements<ILocalNotificationServices, IService>();
    registry.Type<NullNotificationService>().Implements<INotificationService, IService>();
    registry.Type<NullRealtimeService>().Base<FrameService>().Implements<IRealtimeMultiplayerService, IService>();
    registry.Type<NullLocations>().Implements<ILocationManager>();
    registry.Type<NullRewardedAds>().Implements<IRewardedAds>();
    registry.Type<NullBannerAds>().Implements<IBannerAds>();
    registry.Type<NullAppInfoService>().Implements<IAppInfo>();
    registry.Type<NullYoxaAppsFlyer>().Implements<IAppsFlyer>();
    registry.Type<NullYoxaCoreInitializer>().Implements<IYoxaCoreInitializer, IService>();
    registry.Type<NullYoxaCoreServices>().Implements<IYoxaCoreServices>();
    registry.Type<NullYoxaCrashTools>().Implements<ICrashTools>();
    registry.Type<NullRateUsService>().Implements<IRateUsService>();
    registry.Type<NullShareServiceProvider>().Implements<IShareService>();
    registry.Type<NullSocialNetworkProvider>().Implements<ISocialNetworkService>();
    registry.Type<NullSocialProvider>().Implements<ISocialService, IService>();
}

}  // namespace kernel
