#pragma once
// The publishing SDK's service manager, one per run: Setup starts the event hub, the plug-in
// layer and the native side once; the SDK's services are created by class name on first request
// and cached (absent ones stay null and are asked again next time).
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "kernel/tasks/Event.h"
#include "publishing/yoxa/IYoxaAudience.h"
#include "publishing/yoxa/IYoxaServiceManager.h"
#include "publishing/yoxa/YoxaAppLifeCycleMgrStub.h"

namespace publishing {

class YOXAMgr : public IYoxaServiceManager {
public:
    static YOXAMgr& Instance();
    static inline bool DebugMode = false;

    bool Setup(const std::string& configJson, const std::string& language) override;
    bool IsYoxaValid() const { return yoxaSetup; }
    bool NativeYoxaStarted() const override { return nativeYoxaStarted_; }
    bool OnBackPressed() override;
    void ReportLevel(int level) override;
    std::string GetStore() const override;
    std::string GetAppID() const override { return {}; }
    std::string BundleIdentifier() const;

    IYoxaAppLifeCycleManager& GetAppLifecycleManager() { return appLifeCycleMgr; }
    std::shared_ptr<IYoxaSocial> GetSocial();
    std::shared_ptr<IYoxaCrashTool> GetCrashMonitoringToolService();
    std::shared_ptr<IYoxaExternalConfiguration> GetExternalConfiguration();
    std::shared_ptr<IYoxaLocationManagerService> GetLocationManagerService();
    std::shared_ptr<IYoxaAnalytics> GetAnalyticsService();
    std::shared_ptr<IYoxaAppsFlyer> GetAppsFlyerService();
    std::shared_ptr<IYoxaConsent> GetConsentService();
    std::shared_ptr<IYoxaAudience> GetAudience();
    // Whether the native consent process has reported done in this run.
    bool ConsentProcessDone() const { return consentProcessDone_; }
    // Absent from this build: always null once set up.
    std::shared_ptr<IYoxaService> GetService(const std::string& className);

    kernel::Event<AppLifeCycleResumeState> onResumeEvent;
    kernel::Event<> ConsentProcessDoneEvent;

    YoxaAppLifeCycleMgrStub appLifeCycleMgr;
    bool yoxaSetup = false;
    bool silent = true;

private:
    using ServiceFactory = std::shared_ptr<IYoxaService> (*)(IYoxaServiceManager&);
    // The SDK services this build carries, by class name. Defined beside the services it names
    // (publishing/YoxaServices.cpp), above the manager they stand on.
    static const std::map<std::string, ServiceFactory>& Services();

    void SetupNativeYoxa();
    template <class I>
    std::shared_ptr<I> Typed(const std::string& className) {
        return std::dynamic_pointer_cast<I>(GetService(className));
    }

    bool nativeYoxaStarted_ = false;
    bool consentProcessDone_ = false;
    std::map<std::string, std::shared_ptr<IYoxaService>> services_;
};

}  // namespace publishing
