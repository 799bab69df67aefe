#pragma once
// The SDK bridge's interfaces: the service manager, the life-cycle manager and the SDK services
// this build carries.
#include <cstdint>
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
class IYoxaLocationManagerService : public IYoxaSetupService {
public:
    virtual bool IsViewVisible() = 0;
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

class IYoxaExternalConfiguration : public IYoxaService {
public:
    virtual bool Setup() { return true; }
    virtual std::string GetExperimentGroup() { return {}; }
};

}  // namespace publishing
