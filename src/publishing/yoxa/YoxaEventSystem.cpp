#include "publishing/yoxa/YoxaEventSystem.h"

#include <algorithm>
#include <sstream>

#include "engine/Console.h"
#include "meta/Registry.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/qxp/QxPMessage.h"
#include "publishing/yoxa/YOXAMgr.h"

namespace publishing {

namespace {
const std::vector<std::string> kLogOnly = {
    "OnNativeAndroidStart",           "OnNativeAndroidStop",
    "OnNativeAndroidDestroy",         "OnNativeAndroidBackPressed",
    "didFinishLaunchingWithOptions",  "applicationDidEnterBackground",
    "applicationWillEnterForeground", "applicationDidFinishLaunching",
    "willFinishLaunchingWithOptions"};
}  // namespace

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
    return "ALCRS_NONE";
}

const std::vector<std::string>& YoxaEventSystem::EntryPoints() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list = {"OnLocationLoaded",
                                         "OnLocationFailed",
                                         "OnShown",
                                         "OnShownFailed",
                                         "OnClosed",
                                         "OnLocMgrConfigurationLoaded",
                                         "OnRewardedAdIsReady",
                                         "OnRewardedAdIsNotReady",
                                         "OnRewardedAdWillShow",
                                         "OnRewardedAdDidClose",
                                         "OnRewardedAdShouldReward",
                                         "OnRewardedAdShouldNotReward",
                                         "OnPermissionsRequestResult",
                                         "OnConfigurationReady",
                                         "OnSplashAdded",
                                         "OnSplashRemoved",
                                         "OnNativeAndroidResume",
                                         "applicationDidBecomeActive",
                                         "applicationWillResignActive"};
        list.insert(list.end(), kLogOnly.begin(), kLogOnly.end());
        return list;
    }();
    return names;
}

bool YoxaEventSystem::IsEntryPoint(const std::string& method) {
    const auto& names = EntryPoints();
    return std::find(names.begin(), names.end(), method) != names.end();
}

void YoxaEventSystem::OnCreated() {
    YoxaSingleton::OnCreated();
    if (Owner()->IsDestroyPending()) return;
    // The native side reaches the hub through this proxy; only declared entry points answer.
    syncDelegate_ = native::MakeProxy(native::kSyncDelegateInterface);
    eng::Ref<YoxaEventSystem> self(this);
    auto send = [self](const native::Args& args) -> native::Value {
        const std::string method = args.size() > 0 ? native::ValueAs<std::string>(args[0]) : "";
        const std::string message = args.size() > 1 ? native::ValueAs<std::string>(args[1]) : "";
        eng::Console::Log("EngineSyncDelegate::sendSyncMessage - " + method + " - " + message);
        YoxaEventSystem* hub = self.Get();
        if (!hub || method.empty() || !IsEntryPoint(method)) return {};
        if (std::find(kLogOnly.begin(), kLogOnly.end(), method) != kLogOnly.end()) {
            hub->LogNativeCall(method);
            return {};
        }
        const meta::Arg arg = message.empty() ? meta::Arg{} : meta::Arg{message};
        if (meta::Registry::Global().Call(*hub, method, arg) == meta::CallResult::BadArgument) {
            // An entry point without a parameter still runs when the sender adds text.
            (void)meta::Registry::Global().Call(*hub, method, meta::Arg{});
        }
        return {};
    };
    syncDelegate_->Define("sendSyncMessage", send);
    syncDelegate_->Define(
        "sendSyncMessageWithReturn", [](const native::Args& args) -> native::Value {
            const std::string method = args.empty() ? "" : native::ValueAs<std::string>(args[0]);
            if (method.empty()) {
                eng::Console::Log(
                    "EngineSyncDelegate::sendSyncMessageWithReturn - methodName is null.");
            } else {
                eng::Console::Log(
                    "EngineSyncDelegate::sendSyncMessageWithReturn - method info is null.");
            }
            return {};
        });
    native::Runtime::Current().OfferProxy(syncDelegate_);
}

void YoxaEventSystem::OnDestroyed() {
    if (syncDelegate_) native::Runtime::Current().WithdrawProxy(syncDelegate_);
    YoxaSingleton::OnDestroyed();
}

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
    onLocationFailedEvent.Raise(object ? TextField(*object, "location").value_or("") : "",
                                object ? TextField(*object, "yoxaError").value_or("") : "");
}

void YoxaEventSystem::OnShown(const std::string& message) {
    const auto m = ReadLocation("OnShown", message);
    onShownEvent.Raise(m.location, m.attributes);
}

void YoxaEventSystem::OnShownFailed(const std::string& message) {
    const auto m = ReadLocation("OnShownFailed", message);
    PauseGameMusicEventNotification(m.attributes, false, kLocMgr);
    onShownFailedEvent.Raise(m.location, m.attributes);
}

void YoxaEventSystem::OnClosed(const std::string& message) {
    const auto m = ReadLocation("OnClosed", message);
    PauseGameMusicEventNotification(m.attributes, false, kLocMgr);
    onClosedEvent.Raise(m.location, m.attributes);
}

void YoxaEventSystem::OnLocMgrConfigurationLoaded() { onConfigurationLoadedEvent.Raise(); }
void YoxaEventSystem::OnRewardedAdIsReady() { onRewardedAdIsReadyEvent.Raise(); }
void YoxaEventSystem::OnRewardedAdIsNotReady() { onRewardedAdIsNotReadyEvent.Raise(); }

void YoxaEventSystem::OnRewardedAdWillShow() {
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

void YoxaEventSystem::PairRewardedResult() {
    if (!rwClosed)
        return eng::Console::Log(
            "YoxaEventSystem::OnRewardedAdDidCloseWithResult did not get close yet.");
    if (!rwGotResult) {
        return eng::Console::Log(
            "YoxaEventSystem::OnRewardedAdDidCloseWithResult did not get result yet.");
    }
    eng::Console::Log("YoxaEventSystem::OnRewardedAdDidCloseWithResult got result and close.");
    const bool result = rewardedResult;
    rwClosed = rwGotResult = rewardedResult = rwDidShow = false;
    onRewardedAdDidClosedWithResultEvent.Raise(result);
}

void YoxaEventSystem::OnPermissionsRequestResult(const std::string& message) {
    std::vector<std::string> names;
    std::vector<bool> granted;
    std::stringstream in(message);
    std::string name, answer;
    while (std::getline(in, name, ';') && std::getline(in, answer, ';')) {
        names.push_back(name);
        granted.push_back(answer == "true");
    }
    OnRequestPermissionsResultEvent.Raise(names, granted);
}

void YoxaEventSystem::OnConfigurationReady() {
    onConfigurationReady.Raise();
    OnGLDReady.Raise();
}

void YoxaEventSystem::OnSplashAdded() {
    onSplashAdded.Raise();
    PauseGameMusicEventNotification(kPlayingMusic, true, kSplash);
}

void YoxaEventSystem::OnSplashRemoved() {
    onSplashRemoved.Raise();
    PauseGameMusicEventNotification(kPlayingMusic, false, kSplash);
}

void YoxaEventSystem::OnNativeAndroidResume() {
    eng::Console::Log("NATIVE CALL OnNativeAndroidResume");
    onResumed();
}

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
    OnRemoteConsentModeReadyEvent.Raise(ConsentFormTypeFromText(text.value_or("")));
}

void YoxaEventSystem::PauseGameMusicEventNotification(int64_t attributes, bool pause,
                                                      const std::string& caller) {
    musicPauses_[caller] = pause;
    bool allClear = true;
    for (const auto& [who, flag] : musicPauses_) {
        if (YOXAMgr::DebugMode) {
            eng::Console::Log("Current music pause dictionary entry :: " + who + ", " +
                              (flag ? "True" : "False"));
        }
        allClear = allClear && !flag;
    }
    if ((attributes & kPlayingMusic) && (pause || allClear)) pauseGameMusicEvent.Raise(pause);
}

void YoxaEventSystem::NotifyOnSocialAuthenticate(bool success) {
    onSocialAuthenticate.Raise(success);
}
void YoxaEventSystem::CallSocialSignOutEvent() { onSocialSignOut.Raise(); }

void YoxaEventSystem::onResumed() {
    const AppLifeCycleResumeState state = YOXAMgr::Instance().GetAppLifecycleManager().OnResume();
    eng::Console::Log(std::string("yoxaService resume with state: ") + ResumeStateName(state));
    if (state != AppLifeCycleResumeState::ALCRS_NONE) onResumeEvent.Raise(state);
}

void YoxaEventSystem::OnResumeEvent(AppLifeCycleResumeState state) {
    eng::Console::Log(std::string("YOXAEventSystem: OnResumeEvent -") + ResumeStateName(state));
    eng::Ref<YoxaEventSystem> self(this);
    StartRoutine([](eng::Ref<YoxaEventSystem> hub, AppLifeCycleResumeState s) -> eng::Routine {
        co_yield eng::EndOfFrame{};
        if (YoxaEventSystem* h = hub.Get()) h->onResumeEvent.Raise(s);
    }(self, state));
}

}  // namespace publishing
