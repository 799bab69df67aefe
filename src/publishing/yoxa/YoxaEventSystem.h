#pragma once
// The publishing event hub: native answers and the SDK's own services call its entry points by
// method name (one text argument, usually a small JSON object), and it raises typed events for the
// framework's providers. It also keeps the music-pause bookkeeping shared by ads, splash and the
// game's sound switch, and pairs the two halves of a rewarded-video ending.
//
// Only the entry points listed in EntryPoints() can be reached by name; everything else on the hub
// is called directly. A message that does not parse is logged and handled as the entry point's
// fallback says, never thrown.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "kernel/tasks/Event.h"
#include "platform/native/NativeObject.h"
#include "publishing/qxp/QxPTypes.h"
#include "publishing/yoxa/YoxaSingleton.h"
#include "publishing/yoxa/YoxaTypes.h"

namespace publishing {

class YoxaEventSystem : public YoxaSingleton<YoxaEventSystem> {
public:
    static constexpr const char* kObjectName = "YoxaEventSystem";
    static constexpr const char* kLocMgr = "locMgr";
    static constexpr const char* kSplash = "splash";
    static constexpr const char* kRewardedAds = "rewardedAds";
    static constexpr int64_t kPlayingMusic = 2;  // LOCATION_MGR_ATTR_PLAYING_MUSIC

    // The method names a sender may call.
    static const std::vector<std::string>& EntryPoints();
    static bool IsEntryPoint(const std::string& method);

    void OnCreated() override;
    void OnDestroyed() override;

    // Entry points.
    void OnLocationLoaded(const std::string& message);
    void OnLocationFailed(const std::string& message);
    void OnShown(const std::string& message);
    void OnShownFailed(const std::string& message);
    void OnClosed(const std::string& message);
    void OnLocMgrConfigurationLoaded();
    void OnRewardedAdIsReady();
    void OnRewardedAdIsNotReady();
    void OnRewardedAdWillShow();
    void OnRewardedAdDidClose();
    void OnRewardedAdShouldReward();
    void OnRewardedAdShouldNotReward();
    void OnPermissionsRequestResult(const std::string& message);
    void OnConfigurationReady();
    void OnSplashAdded();
    void OnSplashRemoved();
    void OnNativeAndroidResume();
    void applicationDidBecomeActive();
    void applicationWillResignActive();
    void LogNativeCall(const std::string& name);

    // Called directly.
    void OnYOXAReady();
    void OnRemoteConsentModeReady(const std::string& message);
    void PauseGameMusicEventNotification(int64_t attributes, bool pause, const std::string& caller);
    void NotifyOnSocialAuthenticate(bool success);
    void CallSocialSignOutEvent();
    void onResumed();
    void onPaused() {}
    void OnResumeEvent(AppLifeCycleResumeState state);
    void Init() {}
    void RegisterNativeCallbacksAfterYoxaInitialization() {}
    eng::RoutineHandle ExecCoroutine(eng::Routine routine) {
        return StartRoutine(std::move(routine));
    }

    kernel::Event<> onYoxaReady;
    kernel::Event<AppLifeCycleResumeState> onResumeEvent;
    kernel::Event<> onConfigurationReady, OnGLDReady;
    kernel::Event<bool> pauseGameMusicEvent;
    kernel::Event<std::string, int64_t> onLocationLoadedEvent;
    kernel::Event<std::string, std::string> onLocationFailedEvent;
    kernel::Event<std::string, int64_t> onShownEvent, onShownFailedEvent, onClosedEvent;
    kernel::Event<> onConfigurationLoadedEvent;
    kernel::Event<> onRewardedAdIsReadyEvent, onRewardedAdIsNotReadyEvent,
        onRewardedAdWillShowEvent;
    kernel::Event<bool> onRewardedAdDidClosedWithResultEvent;
    kernel::Event<> onSplashAdded, onSplashRemoved;
    kernel::Event<bool> onSocialAuthenticate;
    kernel::Event<> onSocialSignOut;
    kernel::Event<std::vector<std::string>, std::vector<bool>> OnRequestPermissionsResultEvent;
    kernel::Event<ConsentFormType> OnRemoteConsentModeReadyEvent;

    bool rwClosed = false, rwGotResult = false, rewardedResult = false, rwDidShow = false;

private:
    struct LocationMessage {
        std::string location = "ErrorLocation";
        int64_t attributes = 0;
    };
    LocationMessage ReadLocation(const std::string& entry, const std::string& message) const;
    void PairRewardedResult();

    std::map<std::string, bool> musicPauses_;
    native::ObjectPtr syncDelegate_;
};

}  // namespace publishing
