#pragma once
// The SDK bridge's interfaces: the service manager, the life-cycle manager and the SDK services
// this build carries.
#include <cstdint>
#include <map>
#include <string>

#include "publishing/yoxa/YoxaTypes.h"

namespace publishing {

class IYoxaService {
public:
    virtual ~IYoxaService() = default;
    virtual void yoxaStartedEvent() {}
};

// The SDK services that the manager sets up when it starts.
class IYoxaSetupService : public IYoxaService {
public:
    virtual bool Setup() = 0;
};

// The location service: while its view is visible it alone pauses and resumes the music.
// Attributes: bit 1 a promotion stand (a source assigned), bit 2 a full-screen ad with sound; 0
// means not shown (or not ready).
class IYoxaLocationManagerService : public IYoxaSetupService {
public:
    virtual int64_t Show(const std::string& location) = 0;
    virtual int64_t LocationStatus(const std::string& location) = 0;
    virtual bool IsLocationReady(const std::string& location) = 0;
    virtual bool IsViewVisible() = 0;
    virtual void ReportLocation(const std::string& /*location*/) {}
    virtual void* GetImplementation() { return nullptr; }
    virtual std::string GetLocations() = 0;
    virtual void LevelOfFirstPopupStatus(bool /*enabled*/) {}
};

class IYoxaServiceManager {
public:
    virtual ~IYoxaServiceManager() = default;
    virtual bool Setup(const std::string& configJson, const std::string& language) = 0;
    virtual std::string GetStore() const = 0;
    virtual std::string GetAppID() const = 0;
    virtual void ReportLevel(int level) = 0;
    virtual bool OnBackPressed() = 0;
    virtual bool NativeYoxaStarted() const = 0;
};

class IYoxaAppLifeCycleManager {
public:
    virtual ~IYoxaAppLifeCycleManager() = default;
    virtual bool Setup() = 0;
    virtual AppLifeCycleResumeState OnResume() = 0;
    virtual void OnPaused() {}
    virtual void SetConfigParams(int64_t, int64_t, int64_t) {}
    virtual bool OnBackPressed() = 0;
    virtual void AppIsReady() {}
    virtual void OnStop() {}
    virtual void OnStart() {}
    virtual void OnDestroy() {}
    virtual void ApplicationWillResignActive() {}
};

class IYoxaSocial : public IYoxaService {
public:
    virtual void Init() = 0;
    virtual void Authenticate() = 0;
    virtual bool ReportProgress(const std::string& achievementId, double progress) = 0;
    virtual void ResetAllAchievements() = 0;
    virtual void SetPlayerScore(const std::string& leaderboardId, int64_t score) = 0;
    virtual void ShowLeaderboard(const std::string& gameId = "") = 0;
    virtual void ShowAchievements() = 0;
    virtual bool IsAuthenticated() = 0;
    virtual std::string SocialId() const = 0;
    virtual void SignOut() = 0;
};

class IYoxaCrashTool : public IYoxaService {
public:
    virtual void AddBreadCrumb(const std::string& crumb) = 0;
    virtual void ClearAllBreradCrumbs() = 0;
};

using YoxaParams = std::map<std::string, std::string>;

// The SDK's analytics: events with a targets mask, to the plug-in layer's analytics.
class IYoxaAnalytics : public IYoxaSetupService {
public:
    virtual void LogEvent(int64_t targets, const std::string& name, const YoxaParams* params,
                          bool timed) = 0;
    virtual void LogEvent(int64_t targets, const std::string& name, const YoxaParams* params,
                          bool timed, bool internal) = 0;
    virtual void EndLogEvent(const std::string& name, const YoxaParams* params) = 0;
    virtual void* GetImplementation() { return nullptr; }
};

// Install attribution.
class IYoxaAppsFlyer : public IYoxaService {
public:
    virtual bool LogEvent(const std::string& name, const YoxaParams& params) = 0;
    virtual void* GetImplementation() = 0;
};

// The SDK's consent: whether the player's consent choice is the SDK's to manage, and its
// privacy-settings screen.
class IYoxaConsent : public IYoxaService {
public:
    virtual bool ShouldShowPrivacyPolicyOption() = 0;
    virtual void ShowPrivacySettings() = 0;
};

class IYoxaExternalConfiguration : public IYoxaService {
public:
    virtual bool Setup() { return true; }
    virtual std::string GetExperimentGroup() { return {}; }
};

}  // namespace publishing
