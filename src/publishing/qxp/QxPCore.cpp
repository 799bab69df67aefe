/*
 * Starts the plug-in layer and is its way to the native side. Setup loads the included services,
 * puts the message receivers on one lasting scene object and then calls the native setup. Later
 * queries go through a service manager that is fetched on first use and kept. Off mobile the
 * native side is not asked, and callers get an empty object, an empty text or a fixed answer. The
 * state is shared through S().
 */
#include "publishing/qxp/QxPCore.h"

#include <functional>
#include <utility>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/qxp/QxPAds.h"
#include "publishing/qxp/QxPAnalytics.h"
#include "publishing/qxp/QxPNativeCampaign.h"
#include "publishing/qxp/QxPPrivacySettings.h"
#include "publishing/qxp/QxPSocial.h"
#include "publishing/qxp/QxPUtils.h"
#include "publishing/qxp/RunState.h"

namespace publishing {

namespace {

// managerFetched is kept apart from serviceManager so that "asked and got nothing" differs from
// "not asked yet". plugins is a Ref because the scene object can be destroyed while this state
// lives on.
struct CoreState {
    bool initialized = false;
    std::shared_ptr<QxPIncludedServicesScriptableObject> includedServices;
    eng::Ref<eng::SceneObject> plugins;
    QxPSoundMgr soundMgr;
    kernel::Event<bool> pauseGameMusic;
    kernel::Event<> newSession;
    bool managerFetched = false;
    native::Object serviceManager;
};
CoreState& S() { return RunState<CoreState>(); }

// Gives every receiver type the same plain signature, so that its address fits the table below.
template <class T>
void Add(eng::SceneObject& object) {
    object.AddComponent<T>();
}

// The receiver classes, in the order they are added. Those this build lacks have no adder.
const std::pair<const char*, void (*)(eng::SceneObject&)> kClassList[] = {
    {"Morvask.QxPlugins.QxPPrivacySettings+PrivacySettingsDelegate", &Add<PrivacySettingsDelegate>},
    {"Morvask.QxPlugins.QxPAnalytics+OnDecisionPointResponse", nullptr},
    {"Morvask.QxPlugins.QxPInterstitials+InterstitialsDelegate", &Add<InterstitialsDelegate>},
    {"Morvask.QxPlugins.QxPRewardedAds+RewardedAdsDelegate", &Add<RewardedAdsDelegate>},
    {"Morvask.QxPlugins.QxPAnalytics+AnalyticsDelegate", &Add<AnalyticsDelegate>},
    {"Morvask.QxPlugins.QxPBanners+BannersDelegate", nullptr},
    {"Morvask.QxPlugins.QxPPromotion+PromotionDelegate", &Add<PromotionDelegate>},
    {"Morvask.QxPlugins.QxPNativeCampaign+NativeCampaignDelegate", &Add<NativeCampaignDelegate>},
    {"Morvask.QxPlugins.QxPCrossPromotion+CrossPromotionDelegate", &Add<CrossPromotionDelegate>},
    {"Morvask.QxPlugins.QxPSocial+SocialDelegate", &Add<SocialDelegate>},
    {"Morvask.QxPlugins.QxPCrossDevicePersistency+CDPDelegate", nullptr},
    {"Morvask.QxPlugins.QxPOnDemandsResources+OnDemandResourcesDelegate", nullptr},
    {"Morvask.QxPlugins.QxPDeltaDnaAgent+DeltaDnaAgentDelegate", nullptr},
};

native::Object Activity() {
    return native::Class(native::kActivityClass).CallStatic<native::Object>("getActivityInstance");
}

native::Object ServiceManager() {
    CoreState& s = S();
    // Without an activity the flag stays false and the next call tries again. Once there is an
    // activity the flag is set before the result is known, so a missing manager is logged once and
    // the empty object is returned from then on.
    if (!s.managerFetched) {
        native::Object activity = Activity();
        if (!activity) {
            eng::Console::LogError(
                "QxPCore::AndroidImpl:GetServiceJavaObject could not get instance of "
                "QxPEngineMainActivity.");
            return {};
        }
        s.managerFetched = true;
        s.serviceManager = activity.Call<native::Object>("getServiceManager");
        if (!s.serviceManager) {
            eng::Console::LogError(
                "QxPCore::AndroidImpl:GetServiceJavaObject could not get instance of native "
                "android service "
                "manager.");
        }
    }
    return s.serviceManager;
}

}  // namespace

// The receivers and the routines started on this object must outlast a scene change.
void QxPGameObject::OnStarted() { Owner()->DontDestroyOnLoad(); }

void QxPGameObject::OnAppFocus(bool focused) {
    eng::Console::Log(std::string("QxPCore::QxPGameObject:OnApplicationFocus:focus=") +
                      (focused ? "True" : "False"));
}

void QxPGameObject::OnAppPaused(bool paused) {
    eng::Console::Log(std::string("QxPCore::QxPGameObject:OnApplicationPause:pause=") +
                      (paused ? "True" : "False"));
}

void CoreDelegate::OnNewQxPSession(const std::string&) { S().newSession.Raise(); }

bool QxPCore::IsAndroid() { return eng::App::IsMobile(); }

void QxPCore::Setup() {
    CoreState& s = S();
    // A second run would add every receiver again, and a message could then be handled twice.
    if (s.initialized) {
        eng::Console::LogWarning("QxPCore::Setup:: was called already in this lifecycle.");
        return;
    }
    eng::Console::Log("QxPCore::Setup");
    // Stored before the receivers are added and the native setup runs, so both can already read it
    // through IncludedServices().
    s.includedServices =
        eng::Resources::Load<QxPIncludedServicesScriptableObject>("qxpIncludedServices");
    eng::SceneObject& plugins = PluginsObject();
    for (const auto& [name, add] : kClassList) {
        // Entries without an adder are passed over without a log line.
        if (!add) continue;
        add(plugins);
        eng::Console::Log(std::string("QxPCore::Setup: Added ") + name + " to QxPluginsGameObject");
    }
    // Not in the table, so it is added by hand.
    plugins.AddComponent<CoreDelegate>();
    // Comes after the receivers, so that messages the native setup causes find them in place.
    if (IsAndroid()) {
        eng::Console::Log("QxPCore::AndroidImpl::Setup");
        native::Object activity = Activity();
        // A missing activity is logged but does not stop Setup: the layer still counts as
        // initialized, and a later call will not try again.
        if (activity) {
            activity.Call("setup");
        } else {
            eng::Console::LogError(
                "QxPCore::AndroidImpl:Setup could not get instance of QxPEngineMainActivity.");
        }
    }
    // Nothing in this game asks for the advertising identifier, and no analytics agent is built in.
    eng::Console::Log("QxPCore::Setup: OnShouldAskForIDFA not implemented");
    eng::Console::LogWarning("QxPCore::InitDeltaDnaAgent: QxPDeltaDnaAgent not found");
    // Set last, so Initialized() stays false while the steps above run.
    s.initialized = true;
}

bool QxPCore::Initialized() { return S().initialized; }

std::shared_ptr<QxPIncludedServicesScriptableObject> QxPCore::IncludedServices() {
    return S().includedServices;
}

bool QxPCore::OnBackPressed() {
    if (!IsAndroid()) return false;
    // The native side is told even when our own notice took the key.
    const bool notice = QxPRateUs::HandleAndroidBackPressed();
    // Held in a variable of its own because a direct || would skip this call whenever notice is
    // true. With notice true and native false the key still counts as handled.
    const bool native = ServiceManager().Call<bool>("onBackPressed");
    return notice || native;
}

bool QxPCore::IsConnectedToTheInternet() {
    // Off mobile there is no manager to ask, and the device counts as connected.
    if (!IsAndroid()) return true;
    return ServiceManager()
        .Call<native::Object>("getConnectivityManager")
        .Call<bool>("isConnectedToTheInternet");
}

// getterName is the name of a method on the service manager, such as "getPopUpMgr". Off mobile the
// result is an empty object, which callers can test as a bool.
native::Object QxPCore::GetServiceJavaObject(const std::string& getterName) {
    if (!IsAndroid()) return {};
    return ServiceManager().Call<native::Object>(getterName);
}

native::Object QxPCore::GetCurrentActivity() { return IsAndroid() ? Activity() : native::Object(); }

std::string QxPCore::GetPackageInfo() {
    return GetCurrentActivity().Call<std::string>("getPackageInfo");
}

std::string QxPCore::GetConfigurationJson(const std::string& serviceName) {
    if (!IsAndroid()) return {};
    return ServiceManager()
        .Call<native::Object>("getQxpConfiguration")
        .Call<std::string>("getConfiguration", serviceName);
}

eng::SceneObject& QxPCore::PluginsObject() {
    CoreState& s = S();
    // An object waiting to be destroyed counts as gone, since components added to it would vanish
    // with it.
    if (eng::SceneObject* existing = s.plugins.Get(); existing && !existing->IsDestroyPending())
        return *existing;
    eng::SceneObject* object = eng::SceneObject::Create(native::kPluginsObject);
    // CallDecisionPoint looks up this component to run its routine. The receivers are added by
    // Setup, not here.
    object->AddComponent<QxPGameObject>();
    s.plugins = eng::Ref<eng::SceneObject>(object);
    return *object;
}

// Returned by reference, so the ad delegates' pause and resume calls reach the same manager.
QxPSoundMgr& QxPCore::SoundMgr() { return S().soundMgr; }
kernel::Event<bool>& QxPCore::PauseGameMusicEvent() { return S().pauseGameMusic; }
// Raised by CoreDelegate when the native side reports a new session.
kernel::Event<>& QxPCore::OnNewQxPSessionEvent() { return S().newSession; }

}  // namespace publishing
