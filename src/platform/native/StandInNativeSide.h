#pragma once
// Our stand-in for the publisher's Android side: the plug-in activity and its service manager,
// the SDK service manager, the ad, consent, games-service, analytics and crash services, the
// permissions bridge and the app launcher. It answers every call the game makes of them and
// sends back what the game relies on, in this order:
//   - after "engineStart": one "OnConsentProcessDone" once the consent delay has passed (and the
//     remote consent mode first, when one is set);
//   - on every return of the application to the foreground: "OnNativeAndroidResume" to the sync
//     proxy;
//   - per ad source: a loaded message whenever its readiness changes; after a show it accepted,
//     the shown message and exactly one closed message (rewarded videos with the reward decision,
//     or, as the ending knob says, the close and the decision to the hub in either order);
//   - after "signIn": exactly one of success or fail; after "signOut": the sign-out message;
//   - native campaign: "isReady" and "getProperties" answer the knobs; reports are recorded;
//   - after "requestPermissions": one answer, names and "true"/"false" alternating, ";"-separated,
//     to the receiver the bridge was built with (the delegate proxy, else the hub);
//   - the studio's common plug-in: "instance", then "getCurrentLanguage" and "isAppInstalled"
//     answer the knobs;
//   - the alert plug-in: alerts and toasts are recorded; an alert is answered when a test clicks
//     or cancels it, through the listener proxy; "saveToGallery" copies into the photo album;
//   - "showWebView" on the activity: recorded, nothing opens;
//   - analytics: after "engineStart" the remote values are fetched and the provider is ready; each
//     "getRemoteValue" and "getRemoteDictionaryForKeys" gets one answer, in the order asked;
//   - the expansion-file downloader: the file is in place unless a knob says otherwise; a fetch
//     reports the knobs' states, one per read (the last one stays), and byte counts;
//   - "android.os.Build$VERSION" SDK_INT (30 unless set); the application-settings intent the
//     activity is asked to start is recorded.
// Tests turn its knobs and read what was called. What the game passes (ages, ids) is kept in
// memory for the tests and never logged.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/native/NativeObject.h"

namespace native {

class Runtime;

inline constexpr const char* kPluginsObject = "QxPluginsGameObject";
inline constexpr const char* kActivityClass =
    "com.morvask.qxplugins.qxpengine.QxPEngineMainActivity";
inline constexpr const char* kSdkServiceManagerClass = "com.morvask.yoxakit.core.ServiceManager";
inline constexpr const char* kPermissionsClass =
    "com.morvask.yoxakit.core.utils.permissions.AndroidPermissionsWrapper";
// The receivers of permission answers: the hub's (answers through the sync proxy) and the
// delegate interface a game-side proxy implements (answers to that proxy).
inline constexpr const char* kPermissionsEngineDelegateClass =
    "com.morvask.yoxakit.engine.EngineAndroidPermissionsDelegate";
inline constexpr const char* kPermissionsDelegateInterface =
    "com.morvask.yoxakit.core.utils.permissions.AndroidPermissionsWrapperDelegate";
inline constexpr const char* kAppLauncherClass =
    "com.morvask.qxplugins.qxpcore.common.QxPAppLauncher";
// The studio's common plug-in: the device language and installed applications.
inline constexpr const char* kCommonPluginClass = "com.quibstudio.plugins.common.QuibCommonPlugin";
inline constexpr const char* kSyncDelegateInterface =
    "com.morvask.yoxakit.services.EngineSyncDelegate";

enum class AdSource { Interstitial, RewardedAds, CrossPromotion, Promotion };

// How a rewarded video that played reports its end: one closed message carrying the reward
// decision to the plug-in layer, or the close and the decision as two calls to the event hub,
// the close first or last.
enum class RewardedEnding { ClosedMessage, HubCloseFirst, HubDecisionFirst };

class StandInNativeSide {
public:
    struct Call {
        std::string target;  // the class or service getter name
        std::string method;
        Args args;
    };

    explicit StandInNativeSide(Runtime& runtime);

    // Knobs.
    void SetReady(AdSource source, bool ready);
    void SetShowAccepted(AdSource source, bool accepted) { showAccepted_[source] = accepted; }
    void SetRewardDecision(bool shouldReward) { shouldReward_ = shouldReward; }
    void SetRewardedEnding(RewardedEnding ending) { rewardedEnding_ = ending; }
    void SetConsentDelay(float seconds) { consentDelay_ = seconds; }
    void SetRemoteConsentMode(std::string formType) { remoteConsentMode_ = std::move(formType); }
    void SetSessionNumber(int64_t number) { sessionNumber_ = number; }
    void SetSignInResult(bool success) { signInResult_ = success; }
    void SetConsumesBackKey(bool consumes) { consumesBackKey_ = consumes; }
    void SetOnline(bool online) { online_ = online; }
    // "shouldShowAgeGate" answers true until "setAge" (or this knob) says otherwise.
    void SetShouldShowAgeGate(bool show) { shouldShowAgeGate_ = show; }
    void SetGrantedPermissions(std::set<std::string> granted) { granted_ = std::move(granted); }
    // The permissions for which the system wants a rationale shown (none by default).
    void SetRationalePermissions(std::set<std::string> names) { rationale_ = std::move(names); }
    // Held permission answers wait until released (or for ever), in order.
    void SetPermissionAnswersHeld(bool held) { permissionAnswersHeld_ = held; }
    void ReleasePermissionAnswers();
    int HeldPermissionAnswers() const { return static_cast<int>(heldAnswers_.size()); }
    // The consent value the privacy service answers ("ua", "npa", "pa", "ne", "unknown").
    void SetConsent(std::string consent) { consent_ = std::move(consent); }
    // The analytics service's remote values; a key without one answers "".
    void SetRemoteValue(const std::string& key, std::string value) {
        remoteValues_[key] = std::move(value);
    }
    // The native campaign: whether a campaign video is ready, and its properties' text.
    void SetCampaignReady(bool ready) { campaignReady_ = ready; }
    void SetCampaignProperties(std::string text) { campaignProperties_ = std::move(text); }
    // A getter the service manager answers with nothing (a service the build lacks).
    void RemoveService(const std::string& getter) { removed_.insert(getter); }
    // The studio's common plug-in: the device language text, the installed packages, and a
    // plug-in that gives no instance (its start fails).
    void SetCurrentLanguage(std::string text) { currentLanguage_ = std::move(text); }
    void SetInstalledApps(std::set<std::string> packages) { installedApps_ = std::move(packages); }
    void SetCommonPluginMissing(bool missing);
    // The alert plug-in: answers to the alert shown last, sent to the listener proxy.
    void ClickAlert(const std::string& label);
    void CancelAlert();
    // Without an activity instance the plug-in layer finds no native side at all.
    void SetActivityMissing(bool missing);
    // The expansion-file downloader: none at all, the file absent (a fetch starts the states),
    // the states a fetch reports one per read, and the byte counts. FinishDownload puts the
    // file in place and reports the download finished.
    void SetDownloaderMissing(bool missing) { downloaderMissing_ = missing; }
    void SetExpansionFilePresent(bool present) { expansionFilePresent_ = present; }
    void SetDownloadStates(std::vector<int32_t> states) { downloadStates_ = std::move(states); }
    void SetDownloadProgress(int64_t overallProgress, int64_t overallTotal) {
        downloadProgress_ = overallProgress;
        downloadTotal_ = overallTotal;
    }
    void FinishDownload();
    // The Android SDK level the device reports.
    void SetSdkLevel(int32_t level);

    // What the game called, in order.
    const std::vector<Call>& Calls() const { return calls_; }
    int CallCount(const std::string& method) const;
    const Call* LastCall(const std::string& method) const;
    bool SignedIn() const { return signedIn_; }
    std::optional<int32_t> Age() const { return age_; }

    // Once per frame, before the runtime delivers.
    void Tick();

private:
    ObjectPtr MakeActivity();
    ObjectPtr MakeServiceManager();
    ObjectPtr MakeService(const std::string& getter);
    ObjectPtr MakeAdSource(const std::string& getter, AdSource source);
    ObjectPtr MakePrivacySettings(const std::string& getter);
    ObjectPtr MakeSocial(const std::string& getter);
    ObjectPtr MakeAnalytics(const std::string& getter);
    ObjectPtr MakeCommonPlugin();
    void DefineAlertPlugin();
    ObjectPtr Recorded(const std::string& name, const std::vector<std::string>& methods);
    void Record(const std::string& target, const std::string& method, const Args& args);
    void SendReady(AdSource source);
    void ToPlugins(const std::string& method, const std::string& text = "");
    void ToHub(const std::string& method, const std::string& text = "");
    void EngineStart(const Args& args);
    ObjectPtr MakePermissionsBridge(const Args& args);
    void AnswerPermissions(const ObjectPtr& receiver, const std::string& answer);
    void DefineSystemClasses();
    void DefineExpansionDownloader();
    ObjectPtr MakeExpansionDownloader();

    Runtime& runtime_;
    ObjectPtr activity_;
    ObjectPtr serviceManager_;
    std::map<std::string, ObjectPtr> services_;
    std::vector<Call> calls_;

    std::map<AdSource, bool> ready_;
    std::map<AdSource, bool> showAccepted_;
    bool shouldReward_ = true;
    RewardedEnding rewardedEnding_ = RewardedEnding::ClosedMessage;
    float consentDelay_ = 0;
    std::optional<std::string> remoteConsentMode_;
    int64_t sessionNumber_ = 1;
    bool signInResult_ = true;
    bool signedIn_ = false;
    bool consumesBackKey_ = false;
    bool online_ = true;
    bool shouldShowAgeGate_ = true;
    std::set<std::string> granted_;
    std::set<std::string> rationale_;
    bool permissionAnswersHeld_ = false;
    std::vector<std::pair<ObjectPtr, std::string>> heldAnswers_;
    std::set<std::string> removed_;
    std::map<std::string, std::string> remoteValues_;
    bool campaignReady_ = false;
    std::string campaignProperties_ = "{}";
    std::string consent_ = "ua";
    std::optional<int32_t> age_;
    std::string currentLanguage_ = "en_US";
    std::set<std::string> installedApps_;

    bool downloaderMissing_ = false;
    bool expansionFilePresent_ = true;
    bool downloadFinished_ = false;
    bool fetching_ = false;
    std::vector<int32_t> downloadStates_;
    size_t nextDownloadState_ = 0;
    int64_t downloadProgress_ = 0;
    int64_t downloadTotal_ = 0;

    bool started_ = false;
    std::optional<double> consentDueAt_;
    bool wasPaused_ = false;
};

}  // namespace native
