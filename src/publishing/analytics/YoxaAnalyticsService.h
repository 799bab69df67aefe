#pragma once
// The SDK's analytics service: events with their targets mask go to the plug-in layer's
// analytics, once the native consent process is done (until then they wait, in order); the
// analytics agent's ready event becomes the hub's configuration-loaded event.
#include <cstdint>
#include <string>

#include "kernel/tasks/Event.h"
#include "publishing/analytics/ConsentHold.h"
#include "publishing/yoxa/IYoxaServiceManager.h"

namespace publishing {

class YoxaAnalyticsService : public IYoxaAnalytics {
public:
    explicit YoxaAnalyticsService(IYoxaServiceManager& manager);
    ~YoxaAnalyticsService() override;
    YoxaAnalyticsService(const YoxaAnalyticsService&) = delete;
    YoxaAnalyticsService& operator=(const YoxaAnalyticsService&) = delete;

    bool Setup() override;

    void LogEvent(int64_t targets, const std::string& name, const YoxaParams* params,
                  bool timed) override;
    void LogEvent(int64_t targets, const std::string& name, const YoxaParams* params, bool timed,
                  bool internal) override;
    // To the Qx analytics back end.
    void LogEvent(const std::string& name, const YoxaParams* params, bool timed);
    // To DeltaDNA, not timed.
    void LogComplexEvent(const std::string& name, const YoxaParams& params);
    void EndLogEvent(const std::string& name, const YoxaParams* params) override;

    void TutorialStep(bool isMandatory, int stepId, const std::string& tutorialName,
                      const std::string& stepName, const YoxaParams& additional);
    void ReachedMainScreen(const YoxaParams& additional);
    void LevelUp(const std::string& skinName, const std::string& levelUpName, int level,
                 const YoxaParams& additional);
    void MissionStarted(int id, const std::string& name, const std::string& type,
                        const YoxaParams& additional);
    void MissionComplete(const YoxaParams& additional);
    // The answer goes to the hub's "OnRequestEngagementComplete".
    bool RequestEngagement(const std::string& decisionPoint, const YoxaParams& parameters);

    const ConsentHold& Hold() const { return hold_; }

private:
    ConsentHold hold_;
    kernel::Event<bool>::Id ddnaReadyId_ = 0;
    kernel::Event<>::Id consentId_ = 0;
};

}  // namespace publishing
