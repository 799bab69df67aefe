#include "platform/native/StandInNativeSide.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/native/ExpansionFileDownloader.h"
#include "platform/native/NativeAlertPlugin.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/PhotoAlbum.h"

namespace native {

namespace {

// One row ties an ad source to the getter that yields its service, the methods called on that
// service and the messages sent back.
struct SourceNames {
    AdSource source;
    const char* getter;
    const char* show;
    const char* isReady;
    const char* loaded;
    const char* shown;  // empty: the source reports no show
    const char* closed;
};

constexpr SourceNames kSources[] = {
    {AdSource::Interstitial, "getInterstitials", "show", "isReady", "OnInterstitialLoaded",
     "OnInterstitialShown", "OnInterstitialClosed"},
    {AdSource::RewardedAds, "getRewardedAds", "show", "isReady", "OnRewardedAdsReady",
     "OnRewardedAdsShown", "OnRewardedAdsClosed"},
    {AdSource::CrossPromotion, "getCrossPromotion", "show", "isReady", "OnCrossPromotionReady",
     "OnCrossPromotionShown", "OnCrossPromotionClosed"},
    {AdSource::Promotion, "getPromotion", "showStand", "isStandReady", "OnPromotionLoaded", "",
     "OnPromotionClosed"},
};

// Precondition: the source has a row in kSources, since the search result is dereferenced
// directly.
const SourceNames& NamesOf(AdSource source) {
    return *std::find_if(std::begin(kSources), std::end(kSources),
                         [source](const SourceNames& n) { return n.source == source; });
}

std::string Bool(bool b) { return b ? "true" : "false"; }

// Services that only record what they are told and answer the defaults.
const std::map<std::string, std::vector<std::string>> kRecordingServices = {
    {"getCrashTool", {"addBreadCrumb", "clearAllBreadCrumbs"}},
    {"getAnalytics", {"logEvent", "endLogEvent", "addExtras", "removeExtras", "ddnaIsReady"}},
    {"getAppsFlyer", {"logEvent"}},
    {"getPopUpMgr", {"onShow", "onClose", "setLevel"}},
    {"getNativeCampaign", {"onShown", "onHidden", "onClicked"}},
};

}  // namespace

// The activity is made here, but its service manager waits until the game asks for it. Each source
// in kSources gets an entry in both maps: not ready, but with a show accepted.
StandInNativeSide::StandInNativeSide(Runtime& runtime) : runtime_(runtime) {
    for (const SourceNames& n : kSources) {
        ready_[n.source] = false;
        showAccepted_[n.source] = true;
    }
    activity_ = MakeActivity();
    auto activityClass = std::make_shared<NativeObject>(kActivityClass);
    activityClass->Define("getActivityInstance",
                          [this](const Args&) -> Value { return activity_; });
    runtime_.DefineClass(kActivityClass, activityClass);

    auto sdk = std::make_shared<NativeObject>(kSdkServiceManagerClass);
    sdk->Define("engineStart", [this](const Args& args) -> Value {
        EngineStart(args);
        return {};
    });
    runtime_.DefineClass(kSdkServiceManagerClass, sdk);

    runtime_.DefineClass(kPermissionsClass, std::make_shared<NativeObject>(kPermissionsClass),
                         [this](const Args& args) { return MakePermissionsBridge(args); });
    runtime_.DefineClass(kPermissionsEngineDelegateClass,
                         std::make_shared<NativeObject>(kPermissionsEngineDelegateClass),
                         [](const Args&) {
                             return std::make_shared<NativeObject>(kPermissionsEngineDelegateClass);
                         });

    runtime_.DefineClass(
        kAppLauncherClass, std::make_shared<NativeObject>(kAppLauncherClass),
        [this](const Args&) { return Recorded(kAppLauncherClass, {"OpenAppImpl"}); });

    SetCommonPluginMissing(false);
    DefineAlertPlugin();
    DefineSystemClasses();
    DefineExpansionDownloader();
}

void StandInNativeSide::DefineSystemClasses() {
    SetSdkLevel(30);
    runtime_.DefineClass(
        "android.net.Uri", std::make_shared<NativeObject>("android.net.Uri"),
        [](const Args&) { return std::make_shared<NativeObject>("android.net.Uri"); });
    // FindClass cannot answer null here because the class was defined just above. A parsed Uri is
    // only its text in a field, which the Intent constructor below reads back.
    runtime_.FindClass("android.net.Uri")->Define("parse", [](const Args& a) -> Value {
        auto uri = std::make_shared<NativeObject>("android.net.Uri");
        uri->SetField("text", a.empty() ? Value{} : a[0]);
        return uri;
    });
    runtime_.DefineClass(
        "android.content.Intent", std::make_shared<NativeObject>("android.content.Intent"),
        [](const Args& a) {
            auto intent = std::make_shared<NativeObject>("android.content.Intent");
            intent->SetField("action", a.empty() ? Value{} : a[0]);
            // For an intent built from an action and a Uri parsed from "package:demo", data holds
            // the text "package:demo"; with no second argument, or one that is not an object, it
            // holds the empty value.
            const ObjectPtr uri = a.size() > 1 ? ValueAs<ObjectPtr>(a[1]) : nullptr;
            intent->SetField("data", uri ? uri->Field("text").value_or(Value{}) : Value{});
            return intent;
        });
}

void StandInNativeSide::SetSdkLevel(int32_t level) {
    auto version = std::make_shared<NativeObject>("android.os.Build$VERSION");
    version->SetField("SDK_INT", level);
    runtime_.DefineClass("android.os.Build$VERSION", version);
}

void StandInNativeSide::DefineExpansionDownloader() {
    auto statics = std::make_shared<NativeObject>(kExpansionDownloaderClass);
    statics->Define("getDownloader", [this](const Args&) -> Value {
        if (downloaderMissing_) return {};
        return MakeExpansionDownloader();
    });
    runtime_.DefineClass(kExpansionDownloaderClass, statics);
}

ObjectPtr StandInNativeSide::MakeExpansionDownloader() {
    auto downloader = std::make_shared<NativeObject>(kExpansionDownloaderClass);
    downloader->Define("getDownloadState", [this](const Args&) -> Value {
        // Before fetchOBB the script is not touched and the answer is 0, or 5 once
        // downloadFinished_ is set. After it each poll takes one step and the last state repeats:
        // {2, 4} answers 2, 4, 4, 4.
        if (!fetching_ || downloadStates_.empty()) return int32_t{downloadFinished_ ? 5 : 0};
        const int32_t state = downloadStates_[nextDownloadState_];
        if (nextDownloadState_ + 1 < downloadStates_.size()) ++nextDownloadState_;
        return state;
    });
    downloader->Define("getMainOBBPath", [this](const Args&) -> Value {
        if (!expansionFilePresent_) return std::string();
        return (eng::App::PersistentDataPath() / ("main." + eng::App::Identifier() + ".obb"))
            .string();
    });
    downloader->Define("fetchOBB", [this](const Args& a) -> Value {
        Record(kExpansionDownloaderClass, "fetchOBB", a);
        fetching_ = true;
        return {};
    });
    downloader->Define("getDownloadProgress", [this](const Args&) -> Value {
        auto info = std::make_shared<NativeObject>("DownloadProgressInfo");
        // The figures are copied, so an info object is a snapshot; the game has to ask again to
        // see progress move.
        const int64_t total = downloadTotal_, progress = downloadProgress_;
        info->Define("getOverallTotal", [total](const Args&) -> Value { return total; });
        info->Define("getOverallProgress", [progress](const Args&) -> Value { return progress; });
        info->Define("getTimeRemaining", [](const Args&) -> Value { return int64_t{0}; });
        info->Define("getCurrentSpeed", [](const Args&) -> Value { return 0.0; });
        return info;
    });
    downloader->Define("isFinished", [this](const Args&) -> Value { return downloadFinished_; });
    downloader->Define("resume", [this](const Args& a) -> Value {
        Record(kExpansionDownloaderClass, "resume", a);
        return {};
    });
    return downloader;
}

void StandInNativeSide::FinishDownload() {
    expansionFilePresent_ = true;
    downloadFinished_ = true;
    downloadProgress_ = downloadTotal_;
    // The script shrinks to one entry, so the index must go back to 0: left at 2 from a longer
    // script, it would read past the end. No message is sent; the game learns of the finish by
    // polling.
    downloadStates_ = {5};
    nextDownloadState_ = 0;
}

void StandInNativeSide::DefineAlertPlugin() {
    auto plugin = std::make_shared<NativeObject>(kAlertPluginClass);
    for (const char* method :
         {"showAlert", "showAlertWithTwoButtons", "showToast", "startTTS", "setAlertDialogTheme"}) {
        // The pointer can be captured as it is because the names are string literals, which live
        // as long as the program.
        plugin->Define(method, [this, method](const Args& a) -> Value {
            Record(kAlertPluginClass, method, a);
            return {};
        });
    }
    // Unlike the methods above, this one does real work: argument 0 is the picture's path and
    // argument 1 the title. A missing argument reads as empty text, which Save refuses. The game
    // gets only true or false; the reason in error is dropped.
    plugin->Define("saveToGallery", [this](const Args& a) -> Value {
        Record(kAlertPluginClass, "saveToGallery", a);
        const auto text = [&a](size_t i) {
            return i < a.size() ? ValueAs<std::string>(a[i]) : std::string();
        };
        std::string error;
        return PhotoAlbum::Save(text(0), text(1), &error);
    });
    runtime_.DefineClass(kAlertPluginClass, plugin);
}

void StandInNativeSide::ClickAlert(const std::string& label) {
    runtime_.CallProxy(kAlertListenerInterface, "onAlertButtonClicked", {label});
}

void StandInNativeSide::CancelAlert() {
    runtime_.CallProxy(kAlertListenerInterface, "onAlertCancelled", {});
}

// The class exists either way; only the answer of instance changes between a plug-in and the empty
// value. Since the statics object is replaced, a caller that kept the earlier one still gets its
// earlier answer.
void StandInNativeSide::SetCommonPluginMissing(bool missing) {
    auto statics = std::make_shared<NativeObject>(kCommonPluginClass);
    ObjectPtr plugin = missing ? nullptr : MakeCommonPlugin();
    statics->Define("instance", [this, plugin](const Args& a) -> Value {
        Record(kCommonPluginClass, "instance", a);
        // A null ObjectPtr would still make a Value of the object kind; returning {} gives the
        // empty value instead.
        if (!plugin) return {};
        return plugin;
    });
    runtime_.DefineClass(kCommonPluginClass, statics);
}

ObjectPtr StandInNativeSide::MakeCommonPlugin() {
    auto plugin = std::make_shared<NativeObject>(kCommonPluginClass);
    plugin->Define("getCurrentLanguage", [this](const Args& a) -> Value {
        Record(kCommonPluginClass, "getCurrentLanguage", a);
        return currentLanguage_;
    });
    plugin->Define("isAppInstalled", [this](const Args& a) -> Value {
        Record(kCommonPluginClass, "isAppInstalled", a);
        return installedApps_.count(ValueAs<std::string>(a.empty() ? Value{} : a[0])) > 0;
    });
    return plugin;
}

ObjectPtr StandInNativeSide::MakePermissionsBridge(const Args& args) {
    const ObjectPtr receiver = args.size() > 1 ? ValueAs<ObjectPtr>(args[1]) : nullptr;
    auto bridge = std::make_shared<NativeObject>(kPermissionsClass);
    bridge->Define("checkSelfPermission", [this](const Args& a) -> Value {
        Record("permissions", "checkSelfPermission", a);
        return granted_.count(ValueAs<std::string>(a.empty() ? Value{} : a[0])) > 0;
    });
    bridge->Define("shouldShowRequestPermissionRationale", [this](const Args& a) -> Value {
        Record("permissions", "shouldShowRequestPermissionRationale", a);
        return rationale_.count(ValueAs<std::string>(a.empty() ? Value{} : a[0])) > 0;
    });
    bridge->Define("requestPermissions", [this, receiver](const Args& a) -> Value {
        Record("permissions", "requestPermissions", a);
        std::stringstream names(ValueAs<std::string>(a.empty() ? Value{} : a[0]));
        std::string name, answer;
        // For "A;;B" with only A granted, the empty piece is skipped and the answer becomes
        // "A;true;B;false". Asking grants nothing: it reports what granted_ already holds.
        while (std::getline(names, name, ';')) {
            if (name.empty()) continue;
            if (!answer.empty()) answer += ";";
            answer += name + ";" + Bool(granted_.count(name) > 0);
        }
        // A held answer is finished text, so changing granted_ before the release does not alter
        // it.
        if (permissionAnswersHeld_) {
            heldAnswers_.emplace_back(receiver, answer);
        } else {
            AnswerPermissions(receiver, answer);
        }
        return {};
    });
    return bridge;
}

void StandInNativeSide::AnswerPermissions(const ObjectPtr& receiver, const std::string& answer) {
    // The receiver is used only for its interface name: the call goes to the proxy on offer under
    // that name when the queue is delivered. A null receiver, or one of another class, sends the
    // answer to the hub instead.
    if (receiver && receiver->ClassName() == kPermissionsDelegateInterface) {
        runtime_.CallProxy(kPermissionsDelegateInterface, "onRequestPermissionsResult",
                           Args{answer});
    } else {
        ToHub("OnPermissionsRequestResult", answer);
    }
}

void StandInNativeSide::ReleasePermissionAnswers() {
    // The list is taken out before the loop, and clear() empties the member without relying on
    // what the move left behind. Answers go out in the order they were held.
    auto held = std::move(heldAnswers_);
    heldAnswers_.clear();
    for (const auto& [receiver, answer] : held) AnswerPermissions(receiver, answer);
}

// Redefines the method on the existing statics object, so callers that already hold it are
// affected too. activity_ itself is kept and comes back when missing is false.
void StandInNativeSide::SetActivityMissing(bool missing) {
    runtime_.FindClass(kActivityClass)
        ->Define("getActivityInstance", [this, missing](const Args&) -> Value {
            if (missing) return {};
            return activity_;
        });
}

void StandInNativeSide::SetReady(AdSource source, bool ready) {
    const bool changed = ready_[source] != ready;
    // The value is stored before the message is built because SendReady reads ready_. Setting the
    // same value again sends nothing.
    ready_[source] = ready;
    if (changed) SendReady(source);
}

// Matches the method name alone, whatever the target: a "show" on interstitials and one on
// rewarded ads count as 2.
int StandInNativeSide::CallCount(const std::string& method) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [&](const Call& c) { return c.method == method; }));
}

const StandInNativeSide::Call* StandInNativeSide::LastCall(const std::string& method) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->method == method) return &*it;
    }
    return nullptr;
}

void StandInNativeSide::Tick() {
    const bool paused = eng::Engine::Current().IsPaused();
    // Fires on the change from paused to running, and only after engineStart. wasPaused_ is
    // updated in every tick, so a resume before the start is not reported later.
    if (wasPaused_ && !paused && started_) ToHub("OnNativeAndroidResume");
    wasPaused_ = paused;
    // Resetting the due time makes the message go out once. Unscaled time keeps the wait
    // independent of the game's time scale.
    if (consentDueAt_ && eng::Time::UnscaledTime() >= *consentDueAt_) {
        consentDueAt_.reset();
        ToPlugins("OnConsentProcessDone");
    }
}

// Every call is recorded, but only the first starts anything. The queue keeps the order of these
// messages: the consent mode if one is set, then provider ready, then fetch completed. Consent
// done follows from a Tick once consentDelay_ has passed; with a delay of 0 that is the next tick.
void StandInNativeSide::EngineStart(const Args& args) {
    Record(kSdkServiceManagerClass, "engineStart", args);
    if (started_) return;
    started_ = true;
    if (remoteConsentMode_)
        ToPlugins("OnRemoteConsentModeReady",
                  "{\"consentFormType\":\"" + *remoteConsentMode_ + "\"}");
    consentDueAt_ = eng::Time::UnscaledTime() + consentDelay_;
    ToPlugins("onRemoteValueProviderReady", "{\"ready\":true}");
    ToPlugins("onRemoteFetchCompleted", "{\"fetchSucceeded\":true}");
}

void StandInNativeSide::Record(const std::string& target, const std::string& method,
                               const Args& args) {
    calls_.push_back({target, method, args});
}

void StandInNativeSide::ToPlugins(const std::string& method, const std::string& text) {
    runtime_.SendMessage(kPluginsObject, method, text);
}

// Despite the name sendSyncMessage the call is queued, in the same queue as the messages of
// ToPlugins, so the order between the two roads is kept. The proxy gets the message name and its
// text as two arguments.
void StandInNativeSide::ToHub(const std::string& method, const std::string& text) {
    runtime_.CallProxy(kSyncDelegateInterface, "sendSyncMessage", Args{method, text});
}

void StandInNativeSide::SendReady(AdSource source) {
    const SourceNames& n = NamesOf(source);
    if (!services_.count(n.getter)) return;  // nobody has asked for the source yet
    ToPlugins(n.loaded, "{\"loaded\":" + Bool(ready_[source]) + ",\"error\":\"\"}");
}

// The name and method are captured by value because the lambdas outlive both parameters. Each
// method made here answers the empty value, which reads as false, 0 or empty text where the game
// asks for a kind.
ObjectPtr StandInNativeSide::Recorded(const std::string& name,
                                      const std::vector<std::string>& methods) {
    auto object = std::make_shared<NativeObject>(name);
    for (const std::string& method : methods) {
        object->Define(method, [this, name, method](const Args& a) -> Value {
            Record(name, method, a);
            return {};
        });
    }
    return object;
}

ObjectPtr StandInNativeSide::MakeActivity() {
    auto activity = std::make_shared<NativeObject>(kActivityClass);
    activity->Define("setup", [this](const Args& a) -> Value {
        Record(kActivityClass, "setup", a);
        return {};
    });
    // The plug-in layer's web page (privacy policy, terms of use): recorded only.
    activity->Define("showWebView", [this](const Args& a) -> Value {
        Record(kActivityClass, "showWebView", a);
        return {};
    });
    activity->Define("getServiceManager", [this](const Args&) -> Value {
        if (!serviceManager_) serviceManager_ = MakeServiceManager();
        return serviceManager_;
    });
    activity->Define("getPackageName", [](const Args&) -> Value { return eng::App::Identifier(); });
    // The application-settings page: the intent is recorded by its action and data.
    activity->Define("startActivity", [this](const Args& a) -> Value {
        // The intent is flattened to two values, its action and its data, so a recorded call can
        // be read without the object. Without an intent the record has no arguments.
        const ObjectPtr intent = a.empty() ? nullptr : ValueAs<ObjectPtr>(a[0]);
        Args intentArgs;
        if (intent) {
            intentArgs = {intent->Field("action").value_or(Value{}),
                          intent->Field("data").value_or(Value{})};
        }
        Record(kActivityClass, "startActivity", intentArgs);
        return {};
    });
    activity->Define("getPackageInfo", [](const Args&) -> Value {
        return std::string("{\"packageName\":\"" + eng::App::Identifier() +
                           "\",\"versionName\":\"" + eng::App::Version() + "\"}");
    });
    return activity;
}

ObjectPtr StandInNativeSide::MakeServiceManager() {
    auto manager = std::make_shared<NativeObject>("QxPServiceManager");
    manager->Define("onBackPressed", [this](const Args& a) -> Value {
        Record("serviceManager", "onBackPressed", a);
        return consumesBackKey_;
    });
    auto connectivity = std::make_shared<NativeObject>("ConnectivityManager");
    connectivity->Define("isConnectedToTheInternet",
                         [this](const Args&) -> Value { return online_; });
    manager->Define("getConnectivityManager",
                    [connectivity](const Args&) -> Value { return connectivity; });
    auto configuration = std::make_shared<NativeObject>("QxpConfiguration");
    configuration->Define("getConfiguration",
                          [](const Args&) -> Value { return std::string("{}"); });
    manager->Define("getQxpConfiguration",
                    [configuration](const Args&) -> Value { return configuration; });
    auto sessions = std::make_shared<NativeObject>("SessionMgr");
    sessions->Define("getSessionNumber", [this](const Args&) -> Value { return sessionNumber_; });
    manager->Define("getSessionMgr", [sessions](const Args&) -> Value { return sessions; });

    // Every getter listed here needs a branch in MakeService or an entry in kRecordingServices;
    // otherwise its first request ends in a failed map lookup there.
    std::vector<std::string> getters = {"getPrivacySettings", "getSocial"};
    for (const SourceNames& n : kSources) getters.push_back(n.getter);
    for (const auto& [getter, methods] : kRecordingServices) getters.push_back(getter);
    for (const std::string& getter : getters) {
        manager->Define(getter, [this, getter](const Args&) -> Value {
            // removed_ is checked before the cache, so a removed service disappears for later
            // requests even if it was handed out before, and the same object returns once its
            // getter is no longer in removed_.
            if (removed_.count(getter)) return {};
            auto& service = services_[getter];
            if (!service) service = MakeService(getter);
            return service;
        });
    }
    return manager;
}

ObjectPtr StandInNativeSide::MakeService(const std::string& getter) {
    for (const SourceNames& n : kSources) {
        if (getter == n.getter) return MakeAdSource(getter, n.source);
    }
    if (getter == "getPrivacySettings") return MakePrivacySettings(getter);
    if (getter == "getSocial") return MakeSocial(getter);
    if (getter == "getAnalytics") return MakeAnalytics(getter);
    // at() throws for an unknown getter. Analytics is handled above although it is in the map,
    // because MakeAnalytics adds real answers to the recorded methods.
    ObjectPtr service = Recorded(getter, kRecordingServices.at(getter));
    if (getter == "getPopUpMgr") {
        service->Define("shouldShow", [this](const Args& a) -> Value {
            Record("getPopUpMgr", "shouldShow", a);
            return true;
        });
    }
    if (getter == "getNativeCampaign") {
        service->Define("isReady", [this, getter](const Args& a) -> Value {
            Record(getter, "isReady", a);
            return campaignReady_;
        });
        service->Define("getProperties", [this, getter](const Args& a) -> Value {
            Record(getter, "getProperties", a);
            return campaignProperties_;
        });
    }
    return service;
}

ObjectPtr StandInNativeSide::MakeAdSource(const std::string& getter, AdSource source) {
    const SourceNames& n = NamesOf(source);
    auto service = std::make_shared<NativeObject>(getter);
    service->Define(n.isReady, [this, source](const Args&) -> Value { return ready_[source]; });
    service->Define(n.show, [this, source, getter](const Args& a) -> Value {
        const SourceNames& names = NamesOf(source);
        Record(getter, names.show, a);
        // A refused show is still recorded, answers false and sends nothing. Readiness is not
        // looked at here, and a show does not reset it.
        if (!showAccepted_[source]) return false;
        // Here the order of the two hub messages matters: with shouldReward_ true, HubCloseFirst
        // queues OnRewardedAdDidClose and then OnRewardedAdShouldReward, and without it the
        // decision goes first. The plug-in messages below are then skipped.
        if (source == AdSource::RewardedAds && rewardedEnding_ != RewardedEnding::ClosedMessage) {
            const char* decision =
                shouldReward_ ? "OnRewardedAdShouldReward" : "OnRewardedAdShouldNotReward";
            const bool closeFirst = rewardedEnding_ == RewardedEnding::HubCloseFirst;
            ToHub(closeFirst ? "OnRewardedAdDidClose" : decision);
            ToHub(closeFirst ? decision : "OnRewardedAdDidClose");
            return true;
        }
        // Tests the first character: Promotion has an empty shown name and so sends only its
        // closed message.
        if (*names.shown) ToPlugins(names.shown);
        // Shown and closed are queued together, so the ad opens and closes within one delivery.
        // Only rewarded ads carry the reward decision as JSON.
        ToPlugins(names.closed, source == AdSource::RewardedAds
                                    ? "{\"shouldReward\":" + Bool(shouldReward_) + "}"
                                    : "");
        return true;
    });
    return service;
}

ObjectPtr StandInNativeSide::MakePrivacySettings(const std::string& getter) {
    auto service = Recorded(getter, {"forgetUser"});
    service->Define("setConsent", [this, getter](const Args& a) -> Value {
        Record(getter, "setConsent", a);
        consent_ = ValueAs<std::string>(a.empty() ? Value{} : a[0]);
        return {};
    });
    service->Define("getConsentStr", [this](const Args&) -> Value { return consent_; });
    service->Define("showPrivacySettings", [this, getter](const Args& a) -> Value {
        Record(getter, "showPrivacySettings", a);
        ToPlugins("OnPrivacySettingsPopUpClosed");
        return {};
    });
    service->Define("setAge", [this, getter](const Args& a) -> Value {
        Record(getter, "setAge", a);
        age_ = ValueAs<int32_t>(a.empty() ? Value{} : a[0]);
        shouldShowAgeGate_ = false;  // the age is known from now on
        return {};
    });
    service->Define("shouldShowAgeGate",
                    [this](const Args&) -> Value { return shouldShowAgeGate_; });
    service->Define("isCcpaJurisdiction", [](const Args&) -> Value { return false; });
    service->Define("getAudienceModeStr",
                    [](const Args&) -> Value { return std::string("mixed"); });
    return service;
}

ObjectPtr StandInNativeSide::MakeSocial(const std::string& getter) {
    auto service = Recorded(
        getter, {"setPlayerScore", "showLeaderboard", "reportProgress", "showAchievements"});
    service->Define("signIn", [this, getter](const Args& a) -> Value {
        Record(getter, "signIn", a);
        // The state changes at once and the message follows through the queue, so isSignedIn can
        // already be true before OnSocialSignInSuccess arrives. A failed sign-in also clears an
        // earlier signed-in state.
        signedIn_ = signInResult_;
        ToPlugins(signInResult_ ? "OnSocialSignInSuccess" : "OnSocialSignInFail");
        return {};
    });
    service->Define("signOut", [this, getter](const Args& a) -> Value {
        Record(getter, "signOut", a);
        signedIn_ = false;
        ToPlugins("OnSocialSignOut");
        return {};
    });
    service->Define("isSignedIn", [this](const Args&) -> Value { return signedIn_; });
    service->Define("shouldShowSignInButton", [](const Args&) -> Value { return true; });
    return service;
}

ObjectPtr StandInNativeSide::MakeAnalytics(const std::string& getter) {
    ObjectPtr service = Recorded(getter, kRecordingServices.at(getter));
    // An unknown key gives empty text, so a caller cannot tell it from a value set to empty.
    auto value = [this](const std::string& key) {
        const auto found = remoteValues_.find(key);
        return found == remoteValues_.end() ? std::string() : found->second;
    };
    auto text = [](const Args& a, size_t i) {
        return a.size() > i ? ValueAs<std::string>(a[i]) : std::string();
    };
    service->Define("getRemoteValue", [this, getter, value, text](const Args& a) -> Value {
        Record(getter, "getRemoteValue", a);
        // The message carries the value but not its key; when several requests are open, only the
        // order of the answers tells them apart.
        ToPlugins("onRequestValueComplete", value(text(a, 0)));
        return {};
    });
    service->Define("getRemoteDictionaryForKeys",
                    [this, getter, value, text](const Args& a) -> Value {
                        Record(getter, "getRemoteDictionaryForKeys", a);
                        std::stringstream keys(text(a, 0));
                        std::string key;
                        // For "a;;b" with only a set, to "1", the answer is {"a":"1","b":""}:
                        // empty pieces are skipped and unknown keys stay in. Building it as JSON
                        // escapes quotes in the values.
                        nlohmann::json answer = nlohmann::json::object();
                        while (std::getline(keys, key, ';'))
                            if (!key.empty()) answer[key] = value(key);
                        ToPlugins("onRequestValueDictionaryComplete", answer.dump());
                        return {};
                    });
    service->Define("getStringValue",
                    [value, text](const Args& a) -> Value { return value(text(a, 0)); });
    // True as soon as engineStart has run, which is before the queued onRemoteFetchCompleted
    // reaches the game.
    service->Define("didFetchComplete", [this](const Args&) -> Value { return started_; });
    service->Define("getFirebaseInstanceId",
                    [](const Args&) -> Value { return std::string("stand-in-instance"); });
    service->Define("getFirebaseCurrentConfig",
                    [](const Args&) -> Value { return std::string("{}"); });
    return service;
}

}  // namespace native
