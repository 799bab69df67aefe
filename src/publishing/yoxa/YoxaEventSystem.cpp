/*
 * Receives the native side's messages by method name and turns them into typed events for the
 * game. A message comes in through the sync proxy or YoxaEventCallbackFromNative, is looked up in
 * the entry-point table by Deliver, and ends in a handler that parses its JSON and raises an
 * event. Some handlers also change shared state first: the touch block over cameras and canvases,
 * the music pauses kept per caller, and the flags that pair a rewarded ad's close with its result.
 * Tick keeps the touch block complete while scenes change beneath it.
 */
#include "publishing/yoxa/YoxaEventSystem.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/permissions/AndroidPermissionsWrapper.h"
#include "publishing/permissions/PermissionRequestResult.h"
#include "publishing/qxp/QxPMessage.h"
#include "publishing/yoxa/YOXAMgr.h"

namespace publishing {

const char* ResumeStateName(AppLifeCycleResumeState state) {
    switch (state) {
        case AppLifeCycleResumeState::ALCRS_NONE:
            return "ALCRS_NONE";
        case AppLifeCycleResumeState::ALCRS_RESUME:
            return "ALCRS_RESUME";
        case AppLifeCycleResumeState::ALCRS_NEW_SESSION:
            return "ALCRS_NEW_SESSION";
        case AppLifeCycleResumeState::ALCRS_RESTART_APP:
            return "ALCRS_RESTART_APP";
    }
    // Reached only by a value outside the enumerators above, such as one cast from an integer.
    return "ALCRS_NONE";
}

const std::vector<YoxaEventSystem::EntryPoint>& YoxaEventSystem::EntryPoints() {
    using H = YoxaEventSystem;
    // The names are matched exactly, case included, so "onPlaySound" and "OnPlaySound" would be
    // two different methods. An entry fills at most one of its two pointers: the first for
    // handlers that take the message text, the second for those without an argument. With both
    // null the call is known but merely logged.
    static const std::vector<EntryPoint> entries = {
        {"OnLocationLoaded", &H::OnLocationLoaded, nullptr},
        {"OnLocationFailed", &H::OnLocationFailed, nullptr},
        {"OnShown", &H::OnShown, nullptr},
        {"OnShownFailed", &H::OnShownFailed, nullptr},
        {"OnClosed", &H::OnClosed, nullptr},
        {"OnLocMgrConfigurationLoaded", nullptr, &H::OnLocMgrConfigurationLoaded},
        {"OnRewardedAdIsReady", nullptr, &H::OnRewardedAdIsReady},
        {"OnRewardedAdIsNotReady", nullptr, &H::OnRewardedAdIsNotReady},
        {"OnRewardedAdWillShow", nullptr, &H::OnRewardedAdWillShow},
        {"OnRewardedAdDidClose", nullptr, &H::OnRewardedAdDidClose},
        {"OnRewardedAdShouldReward", nullptr, &H::OnRewardedAdShouldReward},
        {"OnRewardedAdShouldNotReward", nullptr, &H::OnRewardedAdShouldNotReward},
        {"OnRequestEngagementComplete", &H::OnRequestEngagementComplete, nullptr},
        {"OnPermissionsRequestResult", &H::OnPermissionsRequestResult, nullptr},
        {"OnCDPStoreChange", &H::OnCDPStoreChange, nullptr},
        {"OnCDPUpdate", &H::OnCDPUpdate, nullptr},
        {"OnConfigurationReady", nullptr, &H::OnConfigurationReady},
        {"onPlaySound", &H::onPlaySound, nullptr},
        {"onStartAnimationEnded", nullptr, &H::onStartAnimationEnded},
        {"onBannerShown", nullptr, &H::onBannerShown},
        {"onBannerFailed", nullptr, &H::onBannerFailed},
        {"onBannerConfigurationUpdate", nullptr, &H::onBannerConfigurationUpdate},
        {"onBannerWillDisplay", nullptr, &H::onBannerWillDisplay},
        {"onBannerClose", nullptr, &H::onBannerClose},
        {"onBannerHidden", nullptr, &H::onBannerHidden},
        {"OnSplashAdded", nullptr, &H::OnSplashAdded},
        {"OnSplashRemoved", nullptr, &H::OnSplashRemoved},
        {"OnNativeAndroidResume", nullptr, &H::OnNativeAndroidResume},
        {"applicationDidBecomeActive", nullptr, &H::applicationDidBecomeActive},
        {"applicationWillResignActive", nullptr, &H::applicationWillResignActive},
        {"OnNativeAndroidStart", nullptr, nullptr},
        {"OnNativeAndroidStop", nullptr, nullptr},
        {"OnNativeAndroidDestroy", nullptr, nullptr},
        {"OnNativeAndroidBackPressed", nullptr, nullptr},
        {"didFinishLaunchingWithOptions", nullptr, nullptr},
        {"applicationDidEnterBackground", nullptr, nullptr},
        {"applicationWillEnterForeground", nullptr, nullptr},
        {"applicationDidFinishLaunching", nullptr, nullptr},
        {"willFinishLaunchingWithOptions", nullptr, nullptr},
    };
    return entries;
}

// Also true for the names that are only logged, since it looks at the table's names and not at the
// handlers.
bool YoxaEventSystem::IsEntryPoint(const std::string& method) {
    const auto& entries = EntryPoints();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const EntryPoint& e) { return method == e.name; });
}

// False means only that the name is not in the table. A handler that drops an unreadable message
// still counts as delivered, so the result says nothing about whether an event was raised.
bool YoxaEventSystem::Deliver(const std::string& method, const std::string& message) {
    const auto& entries = EntryPoints();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const EntryPoint& e) { return method == e.name; });
    if (found == entries.end()) return false;
    if (found->withText) {
        (this->*found->withText)(message);
    } else if (found->noArg) {
        (this->*found->noArg)();
    } else {
        LogNativeCall(method);
    }
    return true;
}

// An empty result covers two cases: an unknown method, and a known one for which the game has set
// no getter.
std::optional<std::string> YoxaEventSystem::DeliverWithReturn(const std::string& method,
                                                              const std::string&) {
    if (method == "OnGetSceneName") return OnGetSceneName();
    return std::nullopt;
}

void YoxaEventSystem::OnCreated() {
    YoxaSingleton::OnCreated();
    // An owner already marked for destruction must not offer a proxy, or the native side would be
    // handed a delegate to a hub that is about to go. The check follows the base call so that it
    // also sees a mark set there.
    if (Owner()->IsDestroyPending()) return;
    OfferSyncDelegate();
}

void YoxaEventSystem::OfferSyncDelegate() {
    // The native side reaches the hub through this proxy; only declared entry points answer.
    syncDelegate_ = native::MakeProxy(native::kSyncDelegateInterface);
    // The closures below hold this reference instead of a bare pointer and ask it again on each
    // call, because the proxy may be called when the hub no longer exists.
    eng::Ref<YoxaEventSystem> self(this);
    // Reads one argument as text; a missing argument gives an empty string, so a call with too few
    // arguments does not index past the end.
    auto text = [](const native::Args& args, size_t i) {
        return args.size() > i ? native::ValueAs<std::string>(args[i]) : std::string();
    };
    // The native caller gets an empty value whatever happens: Deliver's result is dropped, and an
    // unknown name leaves no trace but the log line.
    syncDelegate_->Define("sendSyncMessage", [self, text](const native::Args& args) {
        const std::string method = text(args, 0);
        const std::string message = text(args, 1);
        eng::Console::Log("EngineSyncDelegate::sendSyncMessage - " + method + " - " + message);
        if (YoxaEventSystem* hub = self.Get(); hub && !method.empty())
            hub->Deliver(method, message);
        return native::Value{};
    });
    syncDelegate_->Define("sendSyncMessageWithReturn", [self, text](const native::Args& args) {
        const std::string method = text(args, 0);
        if (method.empty()) {
            eng::Console::Log(
                "EngineSyncDelegate::sendSyncMessageWithReturn - methodName is null.");
            return native::Value{};
        }
        YoxaEventSystem* hub = self.Get();
        // The name is checked here before DeliverWithReturn is asked, so a new method with a
        // return value has to be added in both places. Until then it is answered with an empty
        // value.
        if (!hub || method != "OnGetSceneName") {
            eng::Console::Log(
                "EngineSyncDelegate::sendSyncMessageWithReturn - method info is null.");
            return native::Value{};
        }
        std::optional<std::string> answer;
        // The scene name comes from a getter set by the game. An exception from it is logged and
        // becomes an empty value instead of passing through the bridge into native code.
        try {
            answer = hub->DeliverWithReturn(method, text(args, 1));
        } catch (const std::exception& e) {
            eng::Console::Log(
                std::string("EngineSyncDelegate::sendSyncMessageWithReturn - invocation failed. "
                            "Exception - ") +
                e.what());
            return native::Value{};
        }
        if (!answer) {
            eng::Console::Log(
                "EngineSyncDelegate::sendSyncMessageWithReturn - return object is not of type "
                "string or null.");
            return native::Value{};
        }
        return native::Value{*answer};
    });
    // Offered last, when both functions are defined, so the native side cannot call a half-filled
    // proxy.
    native::Runtime::Current().OfferProxy(syncDelegate_);
}

void YoxaEventSystem::OnDestroyed() {
    // The delegate is null when OnCreated returned early, in which case nothing was offered and
    // nothing has to be withdrawn.
    if (syncDelegate_) native::Runtime::Current().WithdrawProxy(syncDelegate_);
    YoxaSingleton::OnDestroyed();
}

// Shared by the location handlers that need a name and attributes. Unreadable JSON is logged and
// gives a default LocationMessage, and a missing field keeps its default, so the callers raise
// their events in either case. For example, a message holding only "location" yields that name
// with the default attributes.
YoxaEventSystem::LocationMessage YoxaEventSystem::ReadLocation(const std::string& entry,
                                                               const std::string& message) const {
    if (YOXAMgr::DebugMode)
        eng::Console::Log("YoxaEventSystem : EngineLocationMgrDelegate::" + entry + " " + message);
    LocationMessage read;
    const auto object = ParseMessageObject(message);
    if (!object) {
        eng::Console::LogError("Didn't manage to convert from json string");
        return read;
    }
    if (auto location = TextField(*object, "location")) read.location = *location;
    if (auto attributes = IntField(*object, "attributes")) read.attributes = *attributes;
    return read;
}

void YoxaEventSystem::OnLocationLoaded(const std::string& message) {
    const auto m = ReadLocation("OnLocationLoaded", message);
    onLocationLoadedEvent.Raise(m.location, m.attributes);
}

void YoxaEventSystem::OnLocationFailed(const std::string& message) {
    if (YOXAMgr::DebugMode)
        eng::Console::Log("YoxaEventSystem : EngineLocationMgrDelegate::OnLocationFailed " +
                          message);
    const auto object = ParseMessageObject(message);
    if (!object) eng::Console::LogError("Didn't manage to convert from json string");
    // Raised for an unreadable message too, with both texts empty, so listeners still learn that a
    // location failed.
    onLocationFailedEvent.Raise(object ? TextField(*object, "location").value_or("") : "",
                                object ? TextField(*object, "yoxaError").value_or("") : "");
}

void YoxaEventSystem::OnShown(const std::string& message) {
    const auto m = ReadLocation("OnShown", message);
    // Blocked before the event, so that listeners already find touchesBlocked set and the cameras'
    // event masks at 0.
    BlockTouches();
    onShownEvent.Raise(m.location, m.attributes);
}

void YoxaEventSystem::OnShownFailed(const std::string& message) {
    const auto m = ReadLocation("OnShownFailed", message);
    // Takes back only the pause kept under kLocMgr; one held by another caller, such as the
    // splash, stays in force. There is no touch block to lift here, as that begins in OnShown.
    PauseGameMusicEventNotification(m.attributes, false, kLocMgr);
    onShownFailedEvent.Raise(m.location, m.attributes);
}

void YoxaEventSystem::OnClosed(const std::string& message) {
    const auto m = ReadLocation("OnClosed", message);
    // Input is restored and the music pause released before the event, so a listener that opens
    // its own screen on close does so with touches working.
    UnblockTouches();
    PauseGameMusicEventNotification(m.attributes, false, kLocMgr);
    onClosedEvent.Raise(m.location, m.attributes);
}

void YoxaEventSystem::OnLocMgrConfigurationLoaded() { onConfigurationLoadedEvent.Raise(); }
void YoxaEventSystem::OnRewardedAdIsReady() { onRewardedAdIsReadyEvent.Raise(); }
void YoxaEventSystem::OnRewardedAdIsNotReady() { onRewardedAdIsNotReadyEvent.Raise(); }

void YoxaEventSystem::OnRewardedAdWillShow() {
    // Clears what an earlier ad may have left, such as a result that never met its close;
    // otherwise the new ad's close would be paired with the old result.
    rwClosed = rwGotResult = rewardedResult = false;
    rwDidShow = true;
    onRewardedAdWillShowEvent.Raise();
}

void YoxaEventSystem::OnRewardedAdDidClose() {
    rwClosed = true;
    PauseGameMusicEventNotification(kPlayingMusic, false, kRewardedAds);
    PairRewardedResult();
}

void YoxaEventSystem::OnRewardedAdShouldReward() {
    rwGotResult = true;
    rewardedResult = true;
    PairRewardedResult();
}

void YoxaEventSystem::OnRewardedAdShouldNotReward() {
    rwGotResult = true;
    rewardedResult = false;
    PairRewardedResult();
}

// The close and the result come as separate calls in either order, and each ends here; the first
// only logs, the second raises the event. For example, ShouldReward sets rwGotResult and finds
// rwClosed false, so it waits; DidClose then sets rwClosed and the event goes out with true.
void YoxaEventSystem::PairRewardedResult() {
    if (!rwClosed)
        return eng::Console::Log(
            "YoxaEventSystem::OnRewardedAdDidCloseWithResult did not get close yet.");
    if (!rwGotResult) {
        return eng::Console::Log(
            "YoxaEventSystem::OnRewardedAdDidCloseWithResult did not get result yet.");
    }
    eng::Console::Log("YoxaEventSystem::OnRewardedAdDidCloseWithResult got result and close.");
    // Copied because the flags are reset before the event is raised. A listener that starts the
    // next ad at once then works on fresh flags, which are not wiped when it returns.
    const bool result = rewardedResult;
    rwClosed = rwGotResult = rewardedResult = rwDidShow = false;
    onRewardedAdDidClosedWithResultEvent.Raise(result);
}

void YoxaEventSystem::OnPermissionsRequestResult(const std::string& message) {
    std::vector<std::string> names;
    std::vector<bool> granted;
    PermissionRequestResult::Parse(message, names, granted);
    // The wrapper gets the answer before the event's listeners do, so what it does with the result
    // has already happened when they run.
    AndroidPermissionsWrapper::Instance().PassOnRequestPermissionsResult(names, granted);
    OnRequestPermissionsResultEvent.Raise(names, granted);
}

namespace {
// Empty parts are skipped: "a;;b;" gives "a" and "b", and a text made only of separators gives an
// empty list.
std::vector<std::string> SplitKeys(const std::string& joined) {
    std::vector<std::string> keys;
    std::stringstream in(joined);
    std::string key;
    while (std::getline(in, key, ';'))
        if (!key.empty()) keys.push_back(key);
    return keys;
}
}  // namespace

void YoxaEventSystem::OnRequestEngagementComplete(const std::string& message) {
    // Without listeners the message is not even parsed, so an unreadable one is then not logged
    // either.
    if (!OnRequestEngagementCompleteEvent.HasHandlers()) return;
    const auto object = ParseMessageObject(message);
    if (!object) {
        eng::Console::LogError("Didn't manage to convert from json string");
        return;
    }
    // Stays empty unless "parameters" is a JSON object; an array, a number or a string there is
    // treated as if the field were absent.
    std::optional<nlohmann::json> parameters;
    if (const auto found = object->find("parameters"); found != object->end() && found->is_object())
        parameters = *found;
    OnRequestEngagementCompleteEvent.Raise(TextField(*object, "decisionPoint").value_or(""),
                                           std::move(parameters));
}

void YoxaEventSystem::OnCDPStoreChange(const std::string& message) {
    const auto object = ParseMessageObject(message);
    const auto keys = object ? TextField(*object, "keysChanged") : std::nullopt;
    const auto reason = object ? IntField(*object, "reason") : std::nullopt;
    // Both fields are required, so readable keys without a reason are dropped too. OnCDPUpdate
    // below carries no reason and asks for the keys alone.
    if (!keys || !reason) {
        eng::Console::LogError("YoxaEventSystem::OnCDPStoreChange: unreadable message dropped");
        return;
    }
    OnCDPStoreChangeEvent.Raise(static_cast<int>(*reason), SplitKeys(*keys));
}

void YoxaEventSystem::OnCDPUpdate(const std::string& message) {
    const auto object = ParseMessageObject(message);
    const auto keys = object ? TextField(*object, "keysChanged") : std::nullopt;
    if (!keys) {
        eng::Console::LogError("YoxaEventSystem::OnCDPUpdate: unreadable message dropped");
        return;
    }
    OnCDPUpdateEvent.Raise(SplitKeys(*keys));
}

namespace {
// The file's full path when it lies inside one of the application's own folders; nothing for a
// path that does not resolve (too long, unreadable parts) or lies elsewhere.
std::optional<std::filesystem::path> ApplicationFile(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return std::nullopt;
    std::error_code error;
    // Resolves symbolic links and ".." parts before the comparison, so a path that starts in an
    // application folder but leads out of it is judged by where it really ends. The weak form also
    // accepts a file that does not exist; loading then has to deal with that.
    const fs::path file = fs::weakly_canonical(fs::path(path), error);
    if (error) return std::nullopt;
    for (const fs::path& root : {eng::App::PersistentDataPath(), eng::App::TemporaryCachePath(),
                                 eng::App::StreamingAssetsPath()}) {
        const fs::path folder = fs::weakly_canonical(root, error);
        // A folder that cannot be resolved is passed over and the others are still tried; the next
        // successful call clears the error code.
        if (error) continue;
        // Compared part by part, not as text. With the folder /data/app, the file
        // /data/app/snd/a.ogg gives "snd/a.ogg" and is accepted, while /data/app2/a.ogg gives
        // "../app2/a.ogg" and is refused, although a plain prefix test would let it through. An
        // empty result means that the two paths cannot be related.
        const fs::path relative = file.lexically_relative(folder);
        if (!relative.empty() && *relative.begin() != "..") return file;
    }
    return std::nullopt;
}
}  // namespace

void YoxaEventSystem::onPlaySound(const std::string& path) {
    // Only the last clip is kept. Playing the same path again skips the folder check and the load;
    // playing A, B, A loads A twice.
    if (path != lastSoundPath_ || !lastSound_) {
        // The clip is one the native side stored for the more-apps stand: only the application's
        // own folders are read.
        const std::optional<std::filesystem::path> found = ApplicationFile(path);
        if (!found) {
            eng::Console::LogError("YoxaEventSystem::onPlaySound: not a clip of the application");
            return;
        }
        const std::filesystem::path& file = *found;
        auto clip = std::dynamic_pointer_cast<eng::AudioClip>(
            eng::AudioClip::Load(eng::AssetSource{file, file.stem().string(), path, {}}));
        // Also null when the loaded asset is not an audio clip. The path and clip are stored only
        // after this point, so a failed load leaves the earlier pair intact and is tried again on
        // the next call.
        if (!clip) return;
        lastSoundPath_ = path;
        lastSound_ = std::move(clip);
    }
    // One audio source on the hub's own object serves all these sounds. It is added for the first
    // one and reused, so a new clip takes the place of the one before.
    eng::AudioSource* player = Owner()->GetComponent<eng::AudioSource>();
    if (!player) player = Owner()->AddComponent<eng::AudioSource>();
    player->SetClip(lastSound_);
    player->Play();
    onPlaySoundEvent.Raise(lastSound_);
}

void YoxaEventSystem::onStartAnimationEnded() { onStartAnimationEndedEvent.Raise(); }
void YoxaEventSystem::onBannerShown() { onBannerShownEvent.Raise(); }
void YoxaEventSystem::onBannerFailed() {
    eng::Console::Log("YoxaEventSystem: Banners failed !!");
    onBannerFailedEvent.Raise();
}
void YoxaEventSystem::onBannerConfigurationUpdate() { onBannerConfigurationUpdateEvent.Raise(); }
void YoxaEventSystem::onBannerWillDisplay() { onBannerWillDisplayEvent.Raise(); }
void YoxaEventSystem::onBannerClose() { onBannerCloseEvent.Raise(); }
void YoxaEventSystem::onBannerHidden() { onBannerHiddenEvent.Raise(); }

std::optional<std::string> YoxaEventSystem::OnGetSceneName() {
    // Calling an empty std::function would throw, so a missing getter is reported as no answer.
    if (!onGetSceneName) return std::nullopt;
    return onGetSceneName();
}

int32_t YoxaEventSystem::CallGetPlayerScore() { return OnGetPlayerScore ? OnGetPlayerScore() : 0; }

// Two events announce the same moment, and listeners of onConfigurationReady run before those of
// OnGLDReady.
void YoxaEventSystem::OnConfigurationReady() {
    onConfigurationReady.Raise();
    OnGLDReady.Raise();
}

// The pause is recorded under kSplash, so it lasts until OnSplashRemoved clears that same key,
// even if an ad or a location view closes in the meantime.
void YoxaEventSystem::OnSplashAdded() {
    BlockTouches();
    onSplashAdded.Raise();
    PauseGameMusicEventNotification(kPlayingMusic, true, kSplash);
}

void YoxaEventSystem::OnSplashRemoved() {
    UnblockTouches();
    onSplashRemoved.Raise();
    PauseGameMusicEventNotification(kPlayingMusic, false, kSplash);
}

void YoxaEventSystem::OnNativeAndroidResume() {
    eng::Console::Log("NATIVE CALL OnNativeAndroidResume");
    onResumed();
}

// The iOS counterpart of OnNativeAndroidResume; both end in onResumed, so the two platforms share
// the rest of the path.
void YoxaEventSystem::applicationDidBecomeActive() {
    eng::Console::Log("NATIVE CALL applicationDidBecomeActive");
    onResumed();
}

void YoxaEventSystem::applicationWillResignActive() {
    eng::Console::Log("NATIVE CALL applicationWillResignActive");
    YOXAMgr::Instance().GetAppLifecycleManager().ApplicationWillResignActive();
}

void YoxaEventSystem::LogNativeCall(const std::string& name) {
    eng::Console::Log("NATIVE CALL " + name);
}

void YoxaEventSystem::OnYOXAReady() { onYoxaReady.Raise(); }

void YoxaEventSystem::OnRemoteConsentModeReady(const std::string& message) {
    eng::Console::Log("YoxaEventSystem::OnRemoteConsentModeReady jsonMessage:" + message);
    const auto object = ParseMessageObject(message);
    const auto text = object ? TextField(*object, "consentFormType") : std::nullopt;
    if (!OnRemoteConsentModeReadyEvent.HasHandlers()) {
        eng::Console::Log("YoxaEventSystem::OnRemoteConsentModeReadyEvent is null");
        return;
    }
    // An unreadable message or a missing consentFormType does not hold the event back; the type is
    // then the one converted from empty text.
    OnRemoteConsentModeReadyEvent.Raise(ConsentFormTypeFromText(text.value_or("")));
}

// Each caller has its own flag in musicPauses_, and music resumes only when all flags are down.
// For example, the splash sets its flag and true is raised; an ad closes and clears its own flag,
// but the splash's is still up, so nothing is raised; the splash goes, all flags are false, and
// false is raised. A call that returns early because the location view is visible changes no flag.
void YoxaEventSystem::PauseGameMusicEventNotification(int64_t attributes, bool pause,
                                                      const std::string& caller) {
    // While the location service shows its view, it alone decides about the music. Before the
    // SDK is set up there is no such view (and no service to ask).
    if (YOXAMgr& manager = YOXAMgr::Instance(); manager.IsYoxaValid()) {
        if (auto locations = manager.GetLocationManagerService();
            locations && locations->IsViewVisible())
            return;
    }
    musicPauses_[caller] = pause;
    bool allClear = true;
    for (const auto& [who, flag] : musicPauses_) {
        if (YOXAMgr::DebugMode) {
            eng::Console::Log("Current music pause dictionary entry :: " + who + ", " +
                              (flag ? "True" : "False"));
        }
        allClear = allClear && !flag;
    }
    // The attributes decide only whether the event is raised; the flag above is recorded even
    // without kPlayingMusic. A pause goes out at once, whatever the other callers have set.
    if ((attributes & kPlayingMusic) && (pause || allClear)) pauseGameMusicEvent.Raise(pause);
}

void YoxaEventSystem::NotifyOnSocialAuthenticate(bool success) {
    onSocialAuthenticate.Raise(success);
}
void YoxaEventSystem::CallSocialSignOutEvent() { onSocialSignOut.Raise(); }

// The lifecycle manager decides what kind of resume this is, and ALCRS_NONE keeps the event from
// being raised. The SDK-ready event is not raised here; the lifecycle stub sends it on its own
// once its conditions are met.
void YoxaEventSystem::onResumed() {
    const AppLifeCycleResumeState state = YOXAMgr::Instance().GetAppLifecycleManager().OnResume();
    eng::Console::Log(std::string("yoxaService resume with state: ") + ResumeStateName(state));
    if (state != AppLifeCycleResumeState::ALCRS_NONE) onResumeEvent.Raise(state);
}

void YoxaEventSystem::OnResumeEvent(AppLifeCycleResumeState state) {
    eng::Console::Log(std::string("YOXAEventSystem: OnResumeEvent -") + ResumeStateName(state));
    eng::Ref<YoxaEventSystem> self(this);
    // Raises the event at the end of the frame, after the code that called has finished. The hub
    // is passed as a reference and asked again after the wait, because it may be destroyed in
    // between. Unlike onResumed, this passes on ALCRS_NONE as well.
    StartRoutine([](eng::Ref<YoxaEventSystem> hub, AppLifeCycleResumeState s) -> eng::Routine {
        co_yield eng::EndOfFrame{};
        if (YoxaEventSystem* h = hub.Get()) h->onResumeEvent.Raise(s);
    }(self, state));
}

}  // namespace publishing

namespace publishing {

YoxaEventSystem::YoxaEventSystem() = default;
YoxaEventSystem::~YoxaEventSystem() = default;

// The returned id is needed to unregister; 0 means that the callback was empty and nothing was
// stored. One counter serves all messages, so two messages do not share an id.
int YoxaEventSystem::RegisterNativeCallback(const std::string& message, NativeCallback callback) {
    if (!callback) return 0;
    nativeCallbacks_[message].emplace_back(++lastCallbackId_, std::move(callback));
    return lastCallbackId_;
}

void YoxaEventSystem::UnregisterNativeCallback(const std::string& message, int id) {
    const auto found = nativeCallbacks_.find(message);
    if (found == nativeCallbacks_.end()) return;
    std::erase_if(found->second, [id](const auto& entry) { return entry.first == id; });
    // The emptied entry has to go, because YoxaEventCallbackFromNative takes a found entry as
    // handled. An empty list left behind would swallow the message instead of letting it reach the
    // entry points.
    if (found->second.empty()) nativeCallbacks_.erase(found);
}

// Registered callbacks replace the built-in handler on this path: with one registered for
// "OnShown", a call here does not reach the hub's own OnShown. The sync proxy calls Deliver
// directly and is not affected by registrations.
void YoxaEventSystem::YoxaEventCallbackFromNative(const std::string& message,
                                                  const std::string& text) {
    eng::Console::Log("YoxaEventCallbackFromNative::" + message + " - " + text);
    if (const auto found = nativeCallbacks_.find(message); found != nativeCallbacks_.end()) {
        // Runs over a copy, since a callback may register or unregister and so change the stored
        // list. One removed during the loop still gets this message.
        const auto callbacks = found->second;
        for (const auto& [id, callback] : callbacks) callback(text);
        return;
    }
    (void)Deliver(message, text);
}

// Registered callbacks are not consulted here, and "not found" is also logged for a known method
// whose getter is not set.
std::optional<std::string> YoxaEventSystem::YoxaEventCallbackFromNativeWithReturn(
    const std::string& methodName, const std::string& text) {
    auto answer = DeliverWithReturn(methodName, text);
    if (!answer)
        eng::Console::Log("YoxaEventCallbackFromNativeWithReturn::" + methodName + " - not found.");
    return answer;
}

// May run several times during one block, as Tick calls it again when the scene changes. Each pass
// raises both events with true again and covers what is new, while the values saved by the first
// pass are kept for UnblockTouches.
void YoxaEventSystem::BlockTouches() {
    onBlockTouches.Raise(true);
    OnBlockTouchesEvent.Raise(true);
    touchesBlocked = true;
    levelLoaded_ = false;
    const auto cameras = eng::World::Current().FindObjectsOfType<eng::Camera>();
    // The number of cameras and the first one's id are what CamerasChanged compares against later;
    // 0 stands for no camera.
    cameraCount_ = cameras.size();
    firstCameraId_ = cameras.empty() ? 0 : cameras.front()->InstanceId();
    for (eng::Camera* camera : cameras) {
        // A camera is saved only once. With a mask of 5, the first pass stores 5 and sets 0; a
        // second pass storing that 0 as well would make UnblockTouches end on 0 and leave the
        // camera deaf to input.
        const bool saved = std::any_of(savedMasks_.begin(), savedMasks_.end(),
                                       [camera](const auto& s) { return s.first.Get() == camera; });
        if (!saved) savedMasks_.emplace_back(eng::Ref<eng::Camera>(camera), camera->eventMask);
        camera->eventMask = 0;
    }
    auto known = [](const std::vector<eng::Ref<eng::CanvasGroup>>& list, eng::CanvasGroup* g) {
        return std::any_of(list.begin(), list.end(), [g](const auto& r) { return r.Get() == g; });
    };
    for (eng::Canvas* canvas : eng::World::Current().FindObjectsOfType<eng::Canvas>()) {
        eng::SceneObject* object = canvas->Owner();
        if (eng::CanvasGroup* group = object->GetComponent<eng::CanvasGroup>()) {
            // A group that was already not interactable is left out, since UnblockTouches would
            // otherwise switch on something the game had turned off.
            if (group->interactable && !known(foundGroups_, group) && !known(addedGroups_, group))
                foundGroups_.emplace_back(group);
        } else {
            // A canvas without a group gets a temporary one, kept in its own list because
            // UnblockTouches destroys it instead of switching it back on.
            addedGroups_.emplace_back(object->AddComponent<eng::CanvasGroup>());
        }
    }
    // Goes over the full lists, not just the new entries, so a group that was switched on again
    // since the last pass is turned off once more. Groups destroyed in the meantime are skipped.
    for (auto* list : {&foundGroups_, &addedGroups_}) {
        for (const auto& group : *list) {
            if (!group) continue;
            group->interactable = false;
            group->blocksRaycasts = false;
        }
    }
}

// Blocks are not counted: one call undoes all passes of BlockTouches, because the lists hold each
// camera and group once. The events go out first, so listeners hear false while the cameras and
// groups are still blocked.
void YoxaEventSystem::UnblockTouches() {
    onBlockTouches.Raise(false);
    OnBlockTouchesEvent.Raise(false);
    for (const auto& group : foundGroups_) {
        if (!group) continue;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    for (const auto& group : addedGroups_)
        if (group) eng::SceneObject::Destroy(group.Get());
    for (const auto& [camera, mask] : savedMasks_)
        if (camera) camera->eventMask = mask;
    // Emptied so that the next block saves the values of that time, not those from this one.
    foundGroups_.clear();
    addedGroups_.clear();
    savedMasks_.clear();
    touchesBlocked = false;
}

// A quick test instead of comparing all cameras. If a scene change swaps a single camera with id
// 12 for one with id 40, the count stays at 1 but the first id differs, so the change is noticed.
bool YoxaEventSystem::CamerasChanged() const {
    const auto cameras = eng::World::Current().FindObjectsOfType<eng::Camera>();
    const int first = cameras.empty() ? 0 : cameras.front()->InstanceId();
    return cameras.size() != cameraCount_ || first != firstCameraId_;
}

void YoxaEventSystem::Tick() {
    // New cameras and canvases (a scene loaded under the publisher's view) are covered too.
    if (touchesBlocked && (levelLoaded_ || CamerasChanged())) BlockTouches();
}

// Only sets a flag, and the next Tick does the work. A load while nothing is blocked has no
// effect, as BlockTouches clears the flag when it starts.
void YoxaEventSystem::OnLevelLoaded(int) { levelLoaded_ = true; }

}  // namespace publishing
