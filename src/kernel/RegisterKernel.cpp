/*
 * Fills the meta registry with the kernel's types, giving the base class and the interfaces of
 * those that list them. Foundation and task types go in first, then the kernel's own components,
 * settings and signals, the commands, the service interfaces, and last the managers and null
 * services that implement interfaces. A check by name at the top makes a repeated call return
 * before it adds anything, so the order of the lines matters only within the first run.
 */
#include "kernel/RegisterKernel.h"

#include "engine/EngineJson.h"
#include "foundation/RegisterFoundation.h"
#include "kernel/app/GameApplication.h"
#include "kernel/app/GameIdentity.h"
#include "kernel/app/GameInitializer.h"
#include "kernel/app/GameProperties.h"
#include "kernel/app/GameStateModel.h"
#include "kernel/app/SplashScreen.h"
#include "kernel/app/ZarnSettingsData.h"
#include "kernel/commands/RegisterCommands.h"
#include "kernel/managers/EngineAssetManager.h"
#include "kernel/managers/EngineSceneManager.h"
#include "kernel/modules/Module.h"
#include "kernel/services/FrameService.h"
#include "kernel/services/null/NullAdServices.h"
#include "kernel/services/null/NullAnalyticsProvider.h"
#include "kernel/services/null/NullNotificationServices.h"
#include "kernel/services/null/NullPresentationServices.h"
#include "kernel/services/null/NullPublisherServices.h"
#include "kernel/services/null/NullSocialServices.h"
#include "kernel/signals/KernelSignals.h"
#include "kernel/tasks/RegisterTasks.h"
#include "kernel/ticker/TickerService.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace kernel {

void RegisterKernel(meta::Registry& registry) {
    // The first call under this name goes on and later ones leave, so several start-up paths can
    // ask for the kernel types without agreeing on who goes first.
    if (!registry.FirstRegistration("kernel")) return;
    foundation::RegisterFoundation(registry);
    // Runs ahead of the entries that name TaskFactory and TaskQueue as bases, since neither of
    // those is registered in this function.
    RegisterTasks(registry);
    registry.Type<GameApplication>()
        .Base<TaskFactory>()
        .Implements<IGameApplication, ISceneController>();
    registry.Type<GameInitializer>().Base<eng::Behaviour>();
    registry.Type<SplashScreen>().Base<TaskQueue>().Implements<ISplashScreen>();
    registry.Type<Module>().Base<TaskFactory>().Implements<IModule>();
    // FrameService is both a behaviour and a service; NullRealtimeService further down names it as
    // its base.
    registry.Type<FrameService>().Base<eng::Behaviour>().Implements<IService>();
    registry.Type<ZarnSettingsData>().Base<eng::DataAsset>();
    registry.Type<GameStateModel>();
    // The signals list neither base nor interface; the entry alone makes the type known. Nothing
    // here collects them automatically, so a new signal needs a line of its own.
    registry.Type<StartSignal>();
    registry.Type<RequestShowAchievementsSignal>();
    registry.Type<StartSceneSignal>();
    registry.Type<FirstSceneLoadedSignal>();
    registry.Type<GamePausedSignal>();
    registry.Type<GameQuitSignal>();
    registry.Type<InitDoneSignal>();
    registry.Type<OnDestroySignal>();
    registry.Type<GameResumedSignal>();
    registry.Type<FocusLostSignal>();
    registry.Type<FocusGainedSignal>();
    registry.Type<OnApplicationPauseSignal>();
    registry.Type<PauseGameMusicSignal>();
    registry.Type<LocationLoadedSignal>();
    registry.Type<LocationClosedSignal>();
    registry.Type<LocationShownSignal>();
    registry.Type<TimerLoopCompleteSignal>();
    RegisterCommands(registry);
    registry.Type<TickerService>();
    registry.Type<GameIdentity>();
    registry.Type<GameProperties>();

    // The service interfaces that data may name in runtime bindings.
    registry.Type<ILocationManager>();
    // Each interface in this block is also implemented by a null service further down. An
    // interface added here without such a partner would be known by name but have no
    // implementation from this function.
    registry.Type<IYoxaCoreInitializer>();
    registry.Type<IYoxaCoreServices>();
    registry.Type<IAppsFlyer>();
    registry.Type<ISocialNetworkService>();
    registry.Type<ISocialService>();
    registry.Type<IRewardedAds>();
    registry.Type<IBannerAds>();
    registry.Type<IRateUsService>();
    registry.Type<IAppInfo>();
    registry.Type<IShareService>();
    registry.Type<INotificationService>();
    registry.Type<ICrashTools>();
    registry.Type<IAnalyticsService>();
    registry.Type<IZarnAnalyticsProvider>();

    // IService is listed beside the specific interface only where the class is to be found as a
    // general service too. Entries such as NullLocations or NullRewardedAds leave it out and are
    // registered under their specific interface alone.
    registry.Type<EngineSceneManager>().Implements<ISceneManager, IService>();
    registry.Type<EngineAssetManager>().Implements<IAssetManager, IResourceLibrary, IService>();
    registry.Type<NullModalityManager>().Implements<IModalityManager, IService>();
    registry.Type<NullBackButtonService>().Implements<IBackButtonService, IService>();
    registry.Type<NullGeneralDialogService>().Implements<IGeneralDialogService, IService>();
    // The names are easily confused: NullNotifications implements ILocalNotificationServices and
    // is what the GameApplication constructor creates, while NullNotificationService implements
    // INotificationService.
    registry.Type<NullNotifications>().Implements<ILocalNotificationServices, IService>();
    registry.Type<NullNotificationService>().Implements<INotificationService, IService>();
    // The one null service here with a base class: through FrameService it is a behaviour, whereas
    // the others list interfaces only.
    registry.Type<NullRealtimeService>()
        .Base<FrameService>()
        .Implements<IRealtimeMultiplayerService, IService>();
    registry.Type<NullLocations>().Implements<ILocationManager>();
    registry.Type<NullRewardedAds>().Implements<IRewardedAds>();
    registry.Type<NullBannerAds>().Implements<IBannerAds>();
    registry.Type<NullAppInfoService>().Implements<IAppInfo>();
    // One class answers for both analytics interfaces, so a change to it affects bindings made
    // through either.
    registry.Type<NullAnalyticsProvider>().Implements<IAnalyticsService, IZarnAnalyticsProvider>();
    registry.Type<NullYoxaAppsFlyer>().Implements<IAppsFlyer>();
    registry.Type<NullYoxaCoreInitializer>().Implements<IYoxaCoreInitializer, IService>();
    registry.Type<NullYoxaCoreServices>().Implements<IYoxaCoreServices>();
    registry.Type<NullYoxaCrashTools>().Implements<ICrashTools>();
    registry.Type<NullRateUsService>().Implements<IRateUsService>();
    registry.Type<NullShareServiceProvider>().Implements<IShareService>();
    registry.Type<NullSocialNetworkProvider>().Implements<ISocialNetworkService>();
    // Separate from the entry above it: ISocialNetworkService and ISocialService are different
    // interfaces with different null classes, and only this one is listed as an IService.
    registry.Type<NullSocialProvider>().Implements<ISocialService, IService>();
}

}  // namespace kernel
