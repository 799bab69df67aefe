#include "publishing/analytics/YoxaAnalyticsService.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/native/AnalyticsTargets.h"
#include "publishing/qxp/QxPAnalytics.h"
#include "publishing/yoxa/YOXAMgr.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace publishing {

namespace {
using Targets = native::AnalyticsTargets;
constexpr float kEngagementTimeout = 4;

std::optional<YoxaParams> Copy(const YoxaParams* params) {
    return params ? std::optional<YoxaParams>(*params) : std::nullopt;
}
const YoxaParams* Ptr(const std::optional<YoxaParams>& params) {
    return params ? &*params : nullptr;
}
}  // namespace

YoxaAnalyticsService::YoxaAnalyticsService(IYoxaServiceManager&) {
    YOXAMgr& manager = YOXAMgr::Instance();
    if (manager.ConsentProcessDone()) {
        hold_.Release();
    } else {
        consentId_ = manager.ConsentProcessDoneEvent.Subscribe([this] { hold_.Release(); });
    }
}

YoxaAnalyticsService::~YoxaAnalyticsService() {
    if (ddnaReadyId_) QxPAnalytics::OnDeltaDnaReadyEvent().Unsubscribe(ddnaReadyId_);
    if (consentId_) YOXAMgr::Instance().ConsentProcessDoneEvent.Unsubscribe(consentId_);
}

bool YoxaAnalyticsService::Setup() {
    if (!ddnaReadyId_) {
        ddnaReadyId_ = QxPAnalytics::OnDeltaDnaReadyEvent().Subscribe([](bool) {
            if (YoxaEventSystem* hub = YoxaEventSystem::Instance())
                hub->onConfigurationLoaded.Raise();
        });
    }
    return true;
}

void YoxaAnalyticsService::LogEvent(int64_t targets, const std::string& name,
                                    const YoxaParams* params, bool timed) {
    LogEvent(targets, name, params, timed, false);
}

void YoxaAnalyticsService::LogEvent(int64_t targets, const std::string& name,
                                    const YoxaParams* params, bool timed, bool internal) {
    hold_.Send([=, params = Copy(params)] {
        QxPAnalytics::LogEvent(targets, name, Ptr(params), timed, internal);
    });
}

void YoxaAnalyticsService::LogEvent(const std::string& name, const YoxaParams* params, bool timed) {
    LogEvent(Targets::ToBridge(Targets::ANALYTICS_TARGET_Qx_ANALYTICS), name, params, timed);
}

void YoxaAnalyticsService::LogComplexEvent(const std::string& name, const YoxaParams& params) {
    LogEvent(Targets::ToBridge(Targets::ANALYTICS_TARGET_DELTA_DNA), name, &params, false);
}

void YoxaAnalyticsService::EndLogEvent(const std::string& name, const YoxaParams* params) {
    hold_.Send([=, params = Copy(params)] { QxPAnalytics::EndLogEvent(name, Ptr(params)); });
}

void YoxaAnalyticsService::TutorialStep(bool isMandatory, int stepId,
                                        const std::string& tutorialName,
                                        const std::string& stepName, const YoxaParams& additional) {
    YoxaParams params = {{"stepType", isMandatory ? "mandatory" : "optional"},
                         {"tutorialStepID", std::to_string(stepId)},
                         {"tutorialName", tutorialName},
                         {"tutorialStepName", stepName}};
    params.insert(additional.begin(), additional.end());
    LogComplexEvent("tutorialStep", params);
}

void YoxaAnalyticsService::ReachedMainScreen(const YoxaParams& additional) {
    LogComplexEvent("mainScreen", additional);
}

void YoxaAnalyticsService::LevelUp(const std::string& skinName, const std::string& levelUpName,
                                   int level, const YoxaParams& additional) {
    hold_.Send([=] { QxPGameProgression::LevelUp(skinName, levelUpName, level, additional); });
}

void YoxaAnalyticsService::MissionStarted(int id, const std::string& name, const std::string& type,
                                          const YoxaParams& additional) {
    YoxaParams rest = additional;
    std::string startedType = "NA";
    if (const auto it = rest.find("missionStartedType"); it != rest.end()) {
        startedType = it->second;
        rest.erase(it);
    }
    (void)type;  // the mission's type travels as "missionStartedType"
    hold_.Send([=, id = std::to_string(id)] {
        QxPGameProgression::MissionStarted(id, name, startedType, rest);
    });
}

void YoxaAnalyticsService::MissionComplete(const YoxaParams& additional) {
    hold_.Send([=] { QxPGameProgression::MissionComplete(additional); });
}

bool YoxaAnalyticsService::RequestEngagement(const std::string& decisionPoint,
                                             const YoxaParams& parameters) {
    hold_.Send([=] {
        QxPAnalytics::CallDecisionPoint(
            decisionPoint, nlohmann::json(parameters),
            [](std::string answeredPoint, nlohmann::json answer) {
                nlohmann::ordered_json text;
                text["parameters"] = answer.is_object() ? answer : nlohmann::json::object();
                text["decisionPoint"] = answeredPoint;
                if (YoxaEventSystem* hub = YoxaEventSystem::Instance())
                    hub->Deliver("OnRequestEngagementComplete", text.dump());
            },
            kEngagementTimeout);
    });
    return true;
}

}  // namespace publishing
