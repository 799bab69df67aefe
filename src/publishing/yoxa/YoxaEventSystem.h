#pragma once
// The publishing event hub: native answers and the SDK's own services call its entry points by
// method name (one text argument, usually a small JSON object), and it raises typed events for the
// framework's providers. It also keeps the music-pause bookkeeping shared by ads, splash and the
// game's sound switch, and pairs the two halves of a rewarded-video ending.
//
// While a publisher view covers the game it blocks touches: every camera's event mask is emptied
// and every canvas's group stops taking touches, until the view closes; cameras and canvases that
// appear meanwhile (a new scene) are covered too.
//
// Only the entry points listed in EntryPoints() can be reached by name; everything else on the hub
// is called directly. A message that does not parse is logged and handled as the entry point's
// fallback says, never thrown.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Canvas.h"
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

    // Out of line: the events' answers hold JSON values, which this header only names.
    YoxaEventSystem();
    ~YoxaEventSystem() override;

    // A method a sender may call by name: with the message text, without an argument (a text is
    // then ignored), or, when it has neither, one that is only logged.
    struct EntryPoint {
        const char* name;
        void (YoxaEventSystem::*withText)(const std::string&);
        void (YoxaEventSystem::*noArg)();
    };
    static const std::vector<EntryPoint>& EntryPoints();
    static bool IsEntryPoint(const std::string& method);
    // Calls the entry point of that name; false (and nothing happens) for any other name.
    bool Deliver(const std::string& method, const std::string& message);
    // The queries a sender may call by name ("OnGetSceneName"); nothing for any other name or
    // when nobody answers.
    std::optional<std::string> DeliverWithReturn(const std::string& method,
                                                 const std::string& message);

    void OnCreated() override;
    void OnDestroyed() override;
    void Tick() override;
    void OnLevelLoaded(int buildIndex) override;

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
    void OnRequestEngagementComplete(const std::string& message);
    void OnCDPStoreChange(const std::string& message);
    void OnCDPUpdate(const std::string& message);
    void onPlaySound(const std::string& path);
    void onStartAnimationEnded();
    void onBannerShown();
    void onBannerFailed();
    void onBannerConfigurationUpdate();
    void onBannerWillDisplay();
    void onBannerClose();
    void onBannerHidden();
    void OnConfigurationReady();
    void OnSplashAdded();
    void OnSplashRemoved();
    void OnNativeAndroidResume();
    void applicationDidBecomeActive();
    void applicationWillResignActive();
    void LogNativeCall(const std::string& name);
    std::optional<std::string> OnGetSceneName();

    // Called directly.
    void OnYOXAReady();
    void OnRemoteConsentModeReady(const std::string& message);
    void PauseGameMusicEventNotification(int64_t attributes, bool pause, const std::string& caller);
    void NotifyOnSocialAuthenticate(bool success);
    void CallSocialSignOutEvent();
    // 0 when nobody answers.
    int32_t CallGetPlayerScore();
    void BlockTouches();
    void UnblockTouches();
    bool TouchesBlocked() const { return touchesBlocked; }
    void onResumed();
    void onPaused() {}
    void OnResumeEvent(AppLifeCycleResumeState state);
    void Init() {}
    void RegisterNativeCallbacksAfterYoxaInitialization() {}
    eng::RoutineHandle ExecCoroutine(eng::Routine routine) {
        return StartRoutine(std::move(routine));
    }

    // Direct native messages: a message with registered callbacks goes to them, any other to the
    // entry point of that name.
    using NativeCallback = std::function<void(const std::string&)>;
    int RegisterNativeCallback(const std::string& message, NativeCallback callback);
    void UnregisterNativeCallback(const std::string& message, int id);
    void YoxaEventCallbackFromNative(const std::string& message, const std::string& text);
    std::optional<std::string> YoxaEventCallbackFromNativeWithReturn(const std::string& methodName,
                                                                     const std::string& text);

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
    kernel::Event<> onBannerShownEvent, onBannerFailedEvent, onBannerConfigurationUpdateEvent,
        onBannerWillDisplayEvent, onBannerCloseEvent, onBannerHiddenEvent;
    kernel::Event<> onSplashAdded, onSplashRemoved, onConfigurationLoaded,
        onStartAnimationEndedEvent;
    kernel::Event<std::shared_ptr<eng::AudioClip>> onPlaySoundEvent;
    kernel::Event<bool> onSocialAuthenticate;
    kernel::Event<> onSocialSignOut;
    kernel::Event<std::vector<std::string>, std::vector<bool>> OnRequestPermissionsResultEvent;
    // 0 a change on the server, 1 a change of account.
    kernel::Event<int, std::vector<std::string>> OnCDPStoreChangeEvent;
    kernel::Event<std::vector<std::string>> OnCDPUpdateEvent;
    // The parameters are an object, or nothing when the answer carried none.
    kernel::Event<std::string, std::optional<nlohmann::json>> OnRequestEngagementCompleteEvent;
    kernel::Event<ConsentFormType> OnRemoteConsentModeReadyEvent;
    kernel::Event<bool> onBlockTouches, OnBlockTouchesEvent;
    std::function<std::string()> onGetSceneName;
    std::function<int32_t()> OnGetPlayerScore;

    bool rwClosed = false, rwGotResult = false, rewardedResult = false, rwDidShow = false;

private:
    struct LocationMessage {
        std::string location = "ErrorLocation";
        int64_t attributes = 0;
    };
    LocationMessage ReadLocation(const std::string& entry, const std::string& message) const;
    void PairRewardedResult();
    void OfferSyncDelegate();
    bool CamerasChanged() const;

    std::map<std::string, bool> musicPauses_;
    native::ObjectPtr syncDelegate_;
    std::map<std::string, std::vector<std::pair<int, NativeCallback>>> nativeCallbacks_;
    int lastCallbackId_ = 0;

    bool touchesBlocked = false;
    std::vector<std::pair<eng::Ref<eng::Camera>, int>> savedMasks_;
    std::vector<eng::Ref<eng::CanvasGroup>> addedGroups_, foundGroups_;
    size_t cameraCount_ = 0;
    int firstCameraId_ = 0;
    bool levelLoaded_ = false;

    std::string lastSoundPath_;
    std::shared_ptr<eng::AudioClip> lastSound_;
};

}  // namespace publishing
