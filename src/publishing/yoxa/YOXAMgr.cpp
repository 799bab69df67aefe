/*
 * Starts the SDK bridge once per run and hands out its services by name. Setup() readies the event
 * hub, sets up the start-up services, hooks up the consent events and ends with the native start.
 * GetService() refuses until Setup() has begun, then makes a service on first request from the
 * factory table and keeps it for later ones. The manager itself lives in the run state, so a new
 * engine gets a new one.
 */
#include "publishing/yoxa/YOXAMgr.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/qxp/QxPCore.h"
#include "publishing/qxp/QxPPrivacySettings.h"
#include "publishing/qxp/QxPUtils.h"
#include "publishing/qxp/RunState.h"
#include "publishing/yoxa/YoxaEventSystem.h"
#include "publishing/yoxa/YoxaSerializedData.h"
#include "publishing/yoxa/YoxaUtils.h"

namespace publishing {

namespace {
struct ManagerSlot {
    std::unique_ptr<YOXAMgr> instance;
};
std::mutex managerLock;

}  // namespace

YOXAMgr& YOXAMgr::Instance() {
    // Guards only the look-up and creation, not later use of the reference. The mutex isn't
    // recursive, so YOXAMgr's constructor must not call Instance().
    std::lock_guard<std::mutex> guard(managerLock);
    auto& slot = RunState<ManagerSlot>();
    if (!slot.instance) slot.instance = std::make_unique<YOXAMgr>();
    return *slot.instance;
}

bool YOXAMgr::Setup(const std::string&, const std::string&) {
    if (yoxaSetup) return true;
    // Set before the work below because GetService() returns null while it is false, and so that a
    // Setup() call made during this one returns at once.
    yoxaSetup = true;
    YoxaEventSystem* hub = YoxaEventSystem::Instance();
    if (hub) hub->Init();
    const auto versions = YoxaSerializedData::Instance();
    YoxaUtils::NativeLog("LogYoxaVersions:: " + (versions ? versions->ToString() : "null"));
    nativeYoxaStarted_ = true;
    // From here GetService() also logs "Could not initiate" for a service it could not make.
    silent = false;
    if (hub) hub->RegisterNativeCallbacksAfterYoxaInitialization();
    (void)GetService("YoxaCrossDevicePersistencyService");
    // Set up in this order; a name that yields no setup service is skipped.
    for (const char* name : {"YoxaSplashService", "YoxaLocationManagerService",
                             "YoxaBannersService", "YoxaRewardedAds", "YoxaAnalyticsService"}) {
        if (auto service = Typed<IYoxaSetupService>(name)) service->Setup();
    }
    appLifeCycleMgr.Init();
    // The callback holds a plain pointer to this manager, so the manager must outlive the
    // registration.
    QxPPrivacySettings::Register([this] {
        consentProcessDone_ = true;
        ConsentProcessDoneEvent.Raise();
    });
    QxPPrivacySettings::OnRemoteConsentModeReadyEvent().Subscribe([](ConsentFormType type) {
        // The hub is looked up when the event arrives, not captured, and gets the type as a JSON
        // object with the single key consentFormType.
        if (YoxaEventSystem* h = YoxaEventSystem::Instance()) {
            h->OnRemoteConsentModeReady(std::string("{\"consentFormType\":\"") +
                                        ConsentFormTypeName(type) + "\"}");
        }
    });
    QxPCore::Setup();
    SetupNativeYoxa();
    return true;
}

void YOXAMgr::SetupNativeYoxa() {
    // A missing file becomes empty text, which takes the error branch below.
    const std::string config = QxPUtils::ReadStreamingAssetsFile("yoxa_google.json").value_or("");
    native::Class serviceManager(native::kSdkServiceManagerClass);
    native::Object activity = QxPCore::GetCurrentActivity();
    if (!activity || config.empty() || !serviceManager.Exists()) {
        // The text is the packed configuration, not player data.
        eng::Console::LogError("YOXAMgr:: SetupNativeYoxa: Internal error. configJson = " + config +
                               ", activity " + (activity ? "present" : "null"));
    } else {
        serviceManager.CallStatic("engineStart", config, activity.Ptr());
    }
    // Runs whether or not the native start was made.
    appLifeCycleMgr.OnResume();
}

std::shared_ptr<IYoxaService> YOXAMgr::GetService(const std::string& className) {
    if (!yoxaSetup) {
        eng::Console::LogError(
            "yoxa setup was not finished yet, yoxa services are not registered !");
        return nullptr;
    }
    // A null entry is no hit, so a service that could not be made is tried again at the next
    // request.
    if (auto cached = services_.find(className); cached != services_.end() && cached->second)
        return cached->second;
    std::shared_ptr<IYoxaService> made;
    if (const auto factory = Services().find(className); factory != Services().end()) {
        // The result is stored only after the factory returns, so a factory must not ask for its
        // own name: it would be called again without end.
        made = factory->second(*this);
    } else {
        eng::Console::Log("YOXAMgr::GettingServiceByReflection: " + className +
                          " type NULL ! assembly:glimmer_publishing");
    }
    if (!made && !silent) eng::Console::Log("Could not initiate " + className);
    services_[className] = made;
    return made;
}

std::shared_ptr<IYoxaSocial> YOXAMgr::GetSocial() {
    return Typed<IYoxaSocial>("YoxaSocialService");
}
std::shared_ptr<IYoxaCrashTool> YOXAMgr::GetCrashMonitoringToolService() {
    return Typed<IYoxaCrashTool>("YoxaCrashToolService");
}
std::shared_ptr<IYoxaLocationManagerService> YOXAMgr::GetLocationManagerService() {
    return Typed<IYoxaLocationManagerService>("YoxaLocationManagerService");
}
std::shared_ptr<IYoxaAnalytics> YOXAMgr::GetAnalyticsService() {
    return Typed<IYoxaAnalytics>("YoxaAnalyticsService");
}
std::shared_ptr<IYoxaConsent> YOXAMgr::GetConsentService() {
    return Typed<IYoxaConsent>("YoxaConsent");
}
std::shared_ptr<IYoxaAudience> YOXAMgr::GetAudience() {
    return Typed<IYoxaAudience>("YoxaAudience");
}
std::shared_ptr<IYoxaAppsFlyer> YOXAMgr::GetAppsFlyerService() {
    return Typed<IYoxaAppsFlyer>("YoxaAppsFlyerService");
}
std::shared_ptr<IYoxaExternalConfiguration> YOXAMgr::GetExternalConfiguration() {
    return Typed<IYoxaExternalConfiguration>("YoxaExternalConfiguration");
}

bool YOXAMgr::OnBackPressed() { return QxPCore::OnBackPressed(); }

void YOXAMgr::ReportLevel(int level) {
    native::Object popups = QxPCore::GetServiceJavaObject("getPopUpMgr");
    // Without the native popup manager the level is dropped.
    if (popups) popups.Call("setLevel", static_cast<int32_t>(level));
}

std::string YOXAMgr::GetStore() const { return eng::App::Platform(); }
std::string YOXAMgr::BundleIdentifier() const { return QxPUtils::BundleIdentifier(); }

}  // namespace publishing
