/*
 * Fills the main context's binder with the program's signals, services and models, and ties the
 * start commands to StartSignal. The constructor fetches the kernel application and runs the
 * binding steps through StartContext, all before ContextRoot can dispatch anything. Rows made with
 * Shared or Singleton just record how to get an object, which is built on first request, while
 * SharedValue rows hand over objects that exist already. GameContext is built afterwards and
 * replaces some of the shared rows, so a change here may need a matching look there.
 */
#include "contexts/MainContext.h"

#include "contexts/InitCommand.h"
#include "contexts/LoadBindingsCommand.h"
#include "contexts/StartCommand.h"
#include "data/db/GameDbInitializer.h"
#include "data/models/GeneralParameterConfigModel.h"
#include "data/models/SettingsStateModel.h"
#include "data/models/SyncSignals.h"
#include "data/models/TextConfigModel.h"
#include "data/models/ZARNConfigModel.h"
#include "devtools/suites/TestCase.h"
#include "devtools/suites/TestSuite.h"
#include "economy/bindings/EconomyBindings.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/pool/ObjectPool.h"
#include "kernel/app/GameApplication.h"
#include "kernel/app/GameStateModel.h"
#include "kernel/commands/ApplicationCommands.h"
#include "kernel/commands/FirstSceneLoadedCommand.h"
#include "kernel/commands/InitDoneCommand.h"
#include "kernel/commands/StartSceneCommand.h"
#include "kernel/interfaces/IAssetManager.h"
#include "kernel/interfaces/IDataSync.h"
#include "kernel/interfaces/IEventRequests.h"
#include "kernel/interfaces/IGeneralDialogService.h"
#include "kernel/interfaces/ILocationManager.h"
#include "kernel/interfaces/IModalityManager.h"
#include "kernel/interfaces/ISceneManager.h"
#include "kernel/signals/KernelSignals.h"
#include "kernel/tasks/RoutineRunner.h"
#include "kernel/ticker/TickerService.h"
#include "online/SocialBindings.h"
#include "online/analytics/ZarnAnalyticsProvider.h"
#include "online/connection/ConfigurationService.h"
#include "online/connection/ConnectionHandler.h"
#include "online/connection/ConnectionSignals.h"
#include "online/connection/PlayerInfoService.h"
#include "online/network/NetworkCheck.h"
#include "online/network/TickerClock.h"
#include "online/requests/EventRequests.h"
#include "online/sync/ModelSyncService.h"
#include "online/sync/ServerTime.h"
#include "online/sync/SyncTypes.h"
#include "presentation/PresentationSignals.h"
#include "presentation/modals/ModalSignals.h"
#include "presentation/scenes/SceneManagerEvents.h"
#include "presentation/settings/OpenSettingCommand.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundSignals.h"
#include "presentation/widgets/InnerPopUpHideHudElementsSignal.h"
#include "publishing/ads/AdsBindings.h"
#include "publishing/ads/ShowSessionStartCommand.h"
#include "publishing/analytics/AnalyticsService.h"
#include "publishing/locations/PopupHandle.h"
#include "publishing/permissions/YOxaAndroidPermissionsWrapper.h"
#include "publishing/privacy/YoxaAudienceProvider.h"
#include "publishing/services/NotificationSignals.h"
#include "publishing/yoxa/YOxaCoreInitializer.h"
#include "publishing/yoxa/YoxaTypes.h"

namespace kernel {

MainContext::MainContext(eng::Behaviour& view) : BaseContext(view) {
    // Must be set before StartContext, since BindFramework, BindModelSync and BindClosing read it.
    _container = GameApplication::Instance();
    StartContext();
}

// Most rows are lazy and could move, but two steps depend on their place. BindAnalytics removes a
// provider that an earlier step may have bound, and BindClosing requests an instance, which
// resolves against the rows made so far.
void MainContext::StartContext() {
    BindLifeCycle();
    BindSceneManager();
    BindFramework();
    BindMatch();
    BindServices();
    BindPublishingInterface();
    BindSettings();
    BindStore();
    BindModels();
    BindRestrictions();
    BindSounds();
    BindAnalytics();
    BindExamples();
    BindEnergySystem();
    BindTickerService();
    BindEventSystem();
    BindTeams();
    BindClosing();
}

void MainContext::BindLifeCycle() {
    // In sequence means that a command that calls Retain holds back the next one until it calls
    // Release, so StartCommand waits for InitCommand's connection. LoadBindingsCommand has to stay
    // first, because the commands after it may inject interfaces that only its rows or null
    // providers bind. Once limits the whole sequence to a single dispatch.
    On<StartSignal>()  // a singleton of this context alone, through its command binding
        .To<LoadBindingsCommand>()
        .To<publishing::SetupYoxaCommand>()
        .To<InitCommand>()
        .To<StartCommand>()
        .Once()
        .InSequence();
    // The two lines do different jobs: Shared gives all contexts one instance of the signal, and
    // On attaches the command that runs when that instance is dispatched.
    Shared<InitDoneSignal>();
    On<InitDoneSignal>().To<InitDoneCommand>();
    Shared<OnApplicationPauseSignal>();
    On<OnApplicationPauseSignal>().To<OnApplicationPauseCommand>();
    Shared<OnDestroySignal>();
    Shared<StartSceneSignal>();
    On<StartSceneSignal>().To<StartSceneCommand>();
}

void MainContext::BindSceneManager() {
    Shared<presentation::SceneManagerEvents>();
    Shared<presentation::SceneLoadedSignal>();
    Shared<FirstSceneLoadedSignal>();
    // GameContext later rebinds this signal with a command list of its own, which senders made
    // from then on will trigger. Compare both lists before adding or removing a command here.
    On<FirstSceneLoadedSignal>()
        .To<FirstSceneLoadedCommand>()
        .To<publishing::ShowSessionStartCommand>()
        .Once();
    // ContextRoot::HookupApplicationEvents looks up four of these five signals in this binder, all
    // but GameQuitSignal. An event whose signal is not bound is dropped without a message, so
    // removing a row silences its event.
    Shared<GamePausedSignal>();
    Shared<GameResumedSignal>();
    Shared<GameQuitSignal>();
    Shared<FocusLostSignal>();
    Shared<FocusGainedSignal>();
}

void MainContext::BindFramework() {
    // The kernel application already holds these objects, so they are bound as values and the
    // container builds none of them. They must exist by the time this constructor runs, because
    // the pointers are read here and not on request.
    SharedValue<IRoutineFactory>(&_container->RoutineFactory());
    SharedValue<ITaskFactory>(&_container->TaskFactory());
    SharedValue<IModalityManager>(_container->ModalityManager().Get());
    SharedValue<ISceneManager>(_container->SceneManager().Get());
    SharedValue<IAssetManager>(_container->AssetManager().Get());
    SharedValue<IGeneralDialogService>(_container->GeneralDialog().Get());
    // Offers this context's own binder as an injectable value, for classes that look up bindings
    // themselves.
    SharedValue<ioc::InjectionBinder>(&Injection());
    // Not a singleton: two requesters get two handlers and share no state through them.
    SharedType<online::ConnectionHandler>();
    // The debug panel's suites and their cases: a new one for every request.
    SharedType<devtools::TestSuite>();
    SharedType<devtools::TestCase>();
}

void MainContext::BindMatch() {}

void MainContext::BindServices() {
    Shared<IRoutineRunner>().To<RoutineRunner>();
    Shared<publishing::NotificationClickedSignal>();
    Shared<publishing::NotificationsReceivedSignal>();
    // Two keys lead to one singleton: asking for PlayerInfoService or for IPlayerIdSource gives
    // the same object.
    Shared<online::PlayerInfoService, IPlayerIdSource>().To<online::PlayerInfoService>();
    Shared<online::ConfigurationService>();
    online::BindSocialService(*this);
    online::BindSocialNetworkService(*this);
    online::BindRemoteImages(*this);
    online::BindGamesService(*this);
    economy::BindSocialProgressEvents(Injection());
}

void MainContext::BindPublishingInterface() {
    // GameContext replaces this shared row too, so an instance obtained before that is a different
    // object from one requested later.
    Shared<publishing::YoxaSessionStartSignal>();
    Shared<publishing::YoxaRestartAppSignal>();
    Shared<PauseGameMusicSignal>();
    Shared<LocationLoadedSignal>();
    Shared<LocationClosedSignal>();
    Shared<LocationShownSignal>();
    SharedType<publishing::PopupHandle>();  // a new handle for every request
    Shared<IAudience>().To<publishing::YoxaAudienceProvider>();
    publishing::BindAds(*this);
}

void MainContext::BindSettings() {
    Shared<presentation::RequestOpenSettingsSignal>();
    On<presentation::RequestOpenSettingsSignal>().To<presentation::OpenSettingCommand>();
}

void MainContext::BindStore() { economy::BindStore(Injection()); }

void MainContext::BindModels() {
    BindModelEvents();
    BindModelSync();
    BindConfigsModels();
    BindStateModels();
}

void MainContext::BindModelEvents() {
    Shared<online::ModelSyncStartSignal>();
    Shared<online::ConnectionDisconnectedSignal>();
    Shared<online::ModelSyncCompletedSignal>();
    Shared<data::SyncStatesSignal>();
    Shared<data::SyncConfigsSignal>();
    Shared<data::SyncSharedStateSignal>();
    Shared<online::ConnectionAllowUserToSwitchUserSignal>();
    Singleton<online::ConnectionAllowUserToStartNewGameSignal>();  // this context only
    economy::BindEconomyModelEvents(Injection());
    economy::BindProgressEvents(Injection());
    economy::BindMatchEvents(Injection());
}

void MainContext::BindModelSync() {
    // The database has to be open when this constructor runs, so the module that owns it must have
    // started before ContextRoot.
    auto* databaseModule = _container->ModuleContainer().Get<data::GameDbInitializer>();
    if (!databaseModule || !databaseModule->SharedGameDB()) {
        // Nothing can run without the database: the start sequence is refused, not left waiting.
        const char* reason = "the kernel has no GameDbInitializer with an open database";
        foundation::CoreLogger::LogCritical("MainContext", reason);
        // Reports the refusal to the kernel without throwing. The return leaves just this step:
        // IGameDB, the clock and the sync service stay unbound, while the config and state models
        // and the later steps are still bound.
        _container->FailContextServicesInit(reason);
        return;
    }
    // The explicit type matters because SharedValue deduces V from its argument: the value is
    // bound as a shared_ptr to the interface.
    SharedValue<data::IGameDB>(std::shared_ptr<data::IGameDB>(databaseModule->SharedGameDB()));
    // One ServerTime answers for both keys, so code that reads IGameClock uses the same object as
    // code that asks for ServerTime.
    Injection()
        .Bind<online::ServerTime, IGameClock>()
        .To<online::ServerTime>()
        .ToSingleton()
        .CrossContext();
    // All four keys lead to one ModelSyncService. Separate singleton rows would each make an
    // instance, and the sync state would be split among them. InitCommand waits for this service's
    // connect promise before it ends the start sequence.
    Injection()
        .Bind<online::ISyncService, online::ModelSyncService, IDataSync, IServerErrorHandler>()
        .To<online::ModelSyncService>()
        .ToSingleton()
        .CrossContext();
    online::BindSocialSync(Injection());
}

void MainContext::BindConfigsModels() {
    Shared<data::GeneralParameterConfigModel>();
    // LoadBindingsCommand, the first start command, injects this model to read the configured
    // bindings, so the row must exist before StartSignal is sent.
    Shared<data::ZARNConfigModel>();
    Shared<data::TextConfigModel>();
    economy::BindEconomyConfigModels(Injection());
    economy::BindProgressConfigModels(Injection());
    economy::BindAchievementsConfigModels(Injection());
}

void MainContext::BindStateModels() {
    Shared<GameStateModel>();
    Shared<data::SettingsStateModel>();
    online::BindSocialStateModel(Injection());
    online::BindRelationshipModels(Injection());
    online::BindRequests(*this);
    economy::BindEconomyStateModels(Injection());
    economy::BindProgressStateModels(Injection());
    economy::BindMatchModels(Injection());
    economy::BindEconomyFallbacks(Injection());
    economy::BindRewards(Injection());
    economy::BindMysteryBoxes(*this);
}

void MainContext::BindRestrictions() { economy::BindRestrictions(Injection()); }

void MainContext::BindSounds() { Shared<presentation::SoundManager>(); }

// Has to come after the step that binds the economy's fallback: the swap below can remove only a
// provider that is already there, and a fallback bound later would compete with this one.
void MainContext::BindAnalytics() {
    economy::BindCurrencyCommands(*this);
    Shared<publishing::AnalyticsService>();
    // The game-server reports replace the economy's do-nothing fallback.
    if (Injection().GetBinding<IZarnAnalyticsProvider>())
        Injection().UnbindShared<IZarnAnalyticsProvider>();
    // The class and the interface are bound in one row so that both reach the same provider.
    Injection()
        .Bind<online::ZarnAnalyticsProvider, IZarnAnalyticsProvider>()
        .To<online::ZarnAnalyticsProvider>()
        .ToSingleton()
        .CrossContext();
}

void MainContext::BindExamples() { economy::BindExamples(*this); }

void MainContext::BindEnergySystem() { economy::BindEnergySystem(Injection()); }

// Row order is free within this step: nothing here requests an instance, so ITickerClock may
// follow TickerService.
void MainContext::BindTickerService() {
    Shared<presentation::SoundManagerReadySignal>();
    Shared<TimerLoopCompleteSignal>();
    Shared<TickerService>();
    Injection().Bind<ITickerClock>().To<online::TickerClock>().ToSingleton().CrossContext();
}

void MainContext::BindEventSystem() {
    economy::BindEventSystem(Injection());
    Injection().Bind<IEventRequests>().To<online::EventRequests>().ToSingleton().CrossContext();
}

void MainContext::BindTeams() { online::BindTeams(Injection()); }

// Stays last in StartContext because of the request at its end, which builds an object while the
// context is still being set up.
void MainContext::BindClosing() {
    Shared<online::NetworkConnectionChangedSignal>();
    // The class and INetworkStatus share one checker, so users of either key read the same
    // connection status.
    Shared<online::NetworkCheck, INetworkStatus>().To<online::NetworkCheck>();
    // The pool is a component on the kernel application's own object; it is fetched here, not
    // created. The reference cast throws std::bad_cast if the application is not a Behaviour.
    SharedValue<foundation::ObjectPool>(
        dynamic_cast<eng::Behaviour&>(*_container).GetComponent<foundation::ObjectPool>());
    // Must precede the GetInstance call below, which builds the permissions wrapper with this
    // logger.
    SharedValue<eng::Logger>(logger_);
    Shared<presentation::VibrationSignal>();
    Shared<presentation::InnerPopUpHideHudElementsSignal>();
    Shared<presentation::ModalOpenedSignal>();
    Shared<presentation::ModalClosedSignal>();
    economy::BindCollectGameElements(*this);
    // The runtime permissions, made at once (with the logger) so that the kit finds its bridge.
    Shared<publishing::YOxaAndroidPermissionsWrapper>();
    (void)Injection().GetInstance<publishing::YOxaAndroidPermissionsWrapper>();
}

}  // namespace kernel
