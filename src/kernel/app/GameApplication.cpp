/*
 * Creates the kernel object and wires up its defaults. The constructor makes the default services
 * and the resolver; OnCreated then sets up logging, settings, configuration lookup and the object
 * pool's loader, and finally the module container, which needs both the resolver and the owner
 * object. CreateInstanceSync is the blocking way in: it obtains a kernel through CreateOrGet and,
 * where the kernel allows it, runs the Init routine to its end. The instance pointer, flags and
 * configuration are static and are reset when the registered instance is destroyed.
 */
#include "kernel/app/GameApplication.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "foundation/ConfigDocumentLookup.h"
#include "foundation/log/LoggerModules.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/text/Format.h"
#include "kernel/app/ZarnSettingsData.h"
#include "kernel/interfaces/ISocialServices.h"
#include "kernel/managers/EngineAssetManager.h"
#include "kernel/managers/EngineSceneManager.h"
#include "kernel/services/null/NullNotificationServices.h"
#include "kernel/services/null/NullPresentationServices.h"
#include "meta/RuntimeTypeName.h"

namespace kernel {

using foundation::CoreLogger;
using foundation::Format;
using foundation::LoggerModules;

GameApplication* GameApplication::s_instance = nullptr;
bool GameApplication::s_earlyAccess = true;
bool GameApplication::s_initInProgress = false;
Event<> GameApplication::InitDone;

// The kernel's default configuration service: the static configuration through the service
// interface.
class GameApplication::ConfigurationServiceAdaptor : public NullService,
                                                     public IConfigurationService {
public:
    foundation::json::DataElementPtr GetConfiguration(const std::string& id) override {
        return GameApplication::GetConfiguration(id);
    }
};

// Members are initialised in the order of their declaration, not of this list. ApplicaitonEvents
// subscribes to events of this half-built object, so those events have to be declared before
// _applicationEvents.
GameApplication::GameApplication()
    : _assetManager(std::make_shared<EngineAssetManager>(this, FrameworkLookup())),
      _notificationServices(std::make_shared<NullNotifications>()),
      _sceneManager(std::make_shared<EngineSceneManager>()),
      _generalDialogService(std::make_shared<NullGeneralDialogService>()),
      _backButtonService(std::make_shared<NullBackButtonService>()),
      _modalityManager(std::make_shared<NullModalityManager>()),
      _applicationEvents(std::make_unique<ApplicaitonEvents>(*this)),
      _configurationService(std::make_shared<ConfigurationServiceAdaptor>()),
      loggerModule_(LoggerModules::GameApplication) {
    // Called from the body because the resolver takes loggerModule_, which is set by then wherever
    // it is declared.
    CreateServiceResolver();
}

GameApplication::~GameApplication() {
    // A surplus kernel object can go away without wiping the static state of the registered one.
    if (s_instance == this) ResetStatics();
}

void GameApplication::ResetStatics() {
    s_instance = nullptr;
    s_earlyAccess = true;
    s_initInProgress = false;
    // Assigning a new event drops the subscribers of the old one, so handlers from this run are
    // not called by the next kernel.
    InitDone = Event<>();
    s_config.clear();
    ZarnSettingsData::Reset();
}

std::string GameApplication::ToString() const {
    return "GameApplication (" + Owner()->Name() + ")";
}

IGameApplication* GameApplication::Instance() {
    // The warning does not block the access: the caller still gets the pointer, which is null as
    // long as no instance is registered.
    if (s_earlyAccess) {
        CoreLogger::LogWarning(LoggerModules::GameApplication,
                               "early access to application singleton - consider revising!");
    }
    return s_instance;
}

const PopupResultHandler& GameApplication::PopupResultHandler() const {
    // A function-local static is built on first use and shared by all calls, so the returned
    // reference stays valid after the call. The kernel:: prefix is needed because the member
    // function's name hides the type of the same name.
    static const kernel::PopupResultHandler handler = [](const std::shared_ptr<IModalHandle>&,
                                                         const PopupResult& result) {
        CoreLogger::LogDebug(
            LoggerModules::GameApplication,
            Format("received popup result handler: {0}", PopupEndResultName(result.Result)));
    };
    return handler;
}

const PopupHandleReceiver& GameApplication::PopupHandleReceiver() {
    static const kernel::PopupHandleReceiver receiver =
        [](const std::shared_ptr<IModalHandle>& handle) {
            CoreLogger::LogDebug(LoggerModules::GameApplication,
                                 Format("received popup handle: {0}",
                                        handle ? handle->Name() : std::string("null")));
        };
    return receiver;
}

GameApplication* GameApplication::CreateOrGet() {
    // The search result is stored even when it is null. Within this function only this step sets
    // s_instance; the template and default paths below just return the kernel they made.
    s_instance = eng::World::Current().FindObjectOfType<GameApplication>();
    if (s_instance) {
        CoreLogger::LogDebug(LoggerModules::GameApplication,
                             "an instance of GameApplication has miraculously appeared...");
        return s_instance;
    }
    if (auto tmpl = LoadFrameworkResource<eng::ObjectTemplate>(s_applicationResourceName)) {
        eng::SceneObject* root = eng::Instantiate(*tmpl);
        if (GameApplication* kernel = root ? root->GetComponent<GameApplication>() : nullptr) {
            root->DontDestroyOnLoad();
            return kernel;
        }
        // A template without a GameApplication is removed at once, so its root does not linger
        // beside the default object made below.
        if (root) eng::World::Current().DestroyImmediate(root);
    }
    // Reached both when the template is missing and when it yields no kernel component.
    eng::Console::LogError("Unable to load " + s_applicationResourceName +
                           ".tmpl.json - creating object with defaults");
    eng::SceneObject* root = eng::SceneObject::Create(s_applicationResourceName);
    root->DontDestroyOnLoad();
    return root->AddComponent<GameApplication>();
}

GameApplication* GameApplication::CreateInstanceSync() {
    // An existing instance is handed back as it stands, without running Init again, so its
    // start-up may still be under way.
    if (s_instance) {
        CoreLogger::LogError(LoggerModules::GameApplication,
                             "calling GameApplication sync init while in async init - this is a "
                             "serious error, unless in a special debug mode!!");
        return s_instance;
    }
    CoreLogger::LogDebug(LoggerModules::GameApplication,
                         "creating GameApplication instance synchronously");
    GameApplication* kernel = CreateOrGet();
    if (!kernel) {
        CoreLogger::LogCritical(LoggerModules::GameApplication,
                                "unable to obtain kernel instance!");
        return nullptr;
    }
    // The permission is a field of the kernel itself, so the object has to exist before it can be
    // checked.
    if (kernel->AllowSynchronousCreation) {
        eng::Routine init = kernel->Init(true);
        // Resumes the routine again and again within this call, whatever it yields. Init(true)
        // therefore has to finish without a frame passing; a step waiting for a later frame would
        // keep this loop spinning.
        while (init.MoveNext()) {
        }
        return kernel;
    }
    if (!kernel->synchronousCreationFallbackScene.empty()) {
        CoreLogger::LogDebug(LoggerModules::GameApplication, [&] {
            return Format("synchronous creation not allowed in this game - reverting to scene {0}",
                          kernel->synchronousCreationFallbackScene);
        });
        // The fallback scene is only named in the log here; the kernel just obtained is given up
        // and the caller receives null.
        eng::SceneObject::Destroy(kernel->Owner());
        return nullptr;
    }
    CoreLogger::LogCritical(LoggerModules::GameApplication,
                            "synchrnous creation not allowed in this Game!!!");
    return nullptr;
}

void GameApplication::OnCreated() {
    FrameDispatcher::OnCreated();
    TaskFactory::SetApplication(this);
    LoggerModules::Register();
    // Written before the filter is set, because a build without debugging lets only warnings and
    // errors through afterwards.
    eng::Console::Log(std::string("Setting ZARN logging mode : Is logging enabled - ") +
                      (eng::App::IsDebugBuild() ? "True" : "False"));
    eng::Console::SetFilter(eng::App::IsDebugBuild() ? eng::Console::kAllKinds
                                                     : eng::Console::kWarningsAndErrors);
    // The settings asset's logger switch holds from the first start-up line on.
    ZarnSettingsData::Instance();
    // Foundation code reads its configuration documents ("serverLogger") through the kernel.
    foundation::ConfigDocumentLookup::Install([](std::string_view id) {
        // The two sides use different JSON types, so the document is printed to text and parsed
        // again. A null document becomes a null nlohmann value without that detour.
        const foundation::json::DataElementPtr document = GetConfiguration(std::string(id));
        return document->IsNull() ? nlohmann::json() : nlohmann::json::parse(document->ToString());
    });
    // The object pool loads its templates by path through the kernel's asset manager.
    foundation::ObjectPool::SetTemplateLoader(
        [](std::string_view path) -> foundation::ObjectPool::Template {
            // The kernel is looked up on each load instead of being captured. The loader can
            // outlive it: after ResetStatics the lookup gives null and the pool receives a null
            // template.
            IGameApplication* kernel = Instance();
            const auto assets = kernel ? kernel->AssetManager() : nullptr;
            return assets ? assets->GetResource<eng::ObjectTemplate>(std::string(path)) : nullptr;
        });
    CreateModuleContainer();
}

void GameApplication::CreateServiceResolver() {
    // A second call keeps the existing resolver together with the services and providers added to
    // it.
    if (_serviceResolver) return;
    _serviceResolver = std::make_unique<kernel::ServiceResolver>(*this, loggerModule_);
    // Services are named by interface, providers by concrete class. ILocalNotificationServices,
    // IConfigurationService and IRealtimeMultiplayerService get no provider in this function.
    _serviceResolver->AddServices(
        {ServiceType::Of<ISceneManager>(), ServiceType::Of<IAssetManager>(),
         ServiceType::Of<ILocalNotificationServices>(), ServiceType::Of<IGeneralDialogService>(),
         ServiceType::Of<IConfigurationService>(), ServiceType::Of<IModalityManager>(),
         ServiceType::Of<IRealtimeMultiplayerService>(), ServiceType::Of<IBackButtonService>()});
    // A provider makes a new object when it runs; it does not hand out the one the constructor
    // stored in _sceneManager.
    _serviceResolver->AddProvider<EngineSceneManager>(
        [] { return std::make_shared<EngineSceneManager>(); });
    // Capturing this is sound because the kernel owns the resolver that keeps the lambda.
    _serviceResolver->AddProvider<EngineAssetManager>(
        [this] { return std::make_shared<EngineAssetManager>(this, FrameworkLookup()); });
    _serviceResolver->AddProvider<NullBackButtonService>(
        [] { return std::make_shared<NullBackButtonService>(); });
    _serviceResolver->AddProvider<NullGeneralDialogService>(
        [] { return std::make_shared<NullGeneralDialogService>(); });
    _serviceResolver->AddProvider<NullModalityManager>(
        [] { return std::make_shared<NullModalityManager>(); });
}

void GameApplication::CreateModuleContainer() {
    if (_gameModules) return;
    // Dereferences the resolver and the owner, so it must run after CreateServiceResolver and once
    // the kernel sits on a scene object; OnCreated meets both conditions.
    _gameModules = std::make_unique<kernel::ModuleContainer>(*this, *_serviceResolver, *Owner());
}

}  // namespace kernel
