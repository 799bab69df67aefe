#include "publishing/analytics/AnalyticsService.h"

#include "publishing/yoxa/YOXAMgr.h"

namespace publishing {

IYoxaAnalytics* AnalyticsService::Sdk() {
    if (!sdk_ && YOXAMgr::Instance().IsYoxaValid())
        sdk_ = YOXAMgr::Instance().GetAnalyticsService();
    return sdk_.get();
}

void AnalyticsService::LogEvent(const std::string& name, const kernel::AnalyticsParams& params,
                                bool timed) {
    LogEvent(Targets_, name, params, timed);
}

void AnalyticsService::LogEvent(int64_t targets, const std::string& name,
                                const kernel::AnalyticsParams& params, bool timed) {
    if (IYoxaAnalytics* sdk = Sdk()) sdk->LogEvent(targets, name, &params, timed);
}

void AnalyticsService::EndLogEvent(const std::string& name, const kernel::AnalyticsParams& params) {
    if (IYoxaAnalytics* sdk = Sdk()) sdk->EndLogEvent(name, &params);
}

void AnalyticsService::LevelReport(const std::optional<std::string>& levelConfigId, bool won,
                                   bool firstTime, bool firstWin, int32_t score) {
    if (zarnAnalytics) zarnAnalytics->LevelReport(levelConfigId, won, firstTime, firstWin, score);
}

void AnalyticsService::ReviveReport(const std::string& levelConfigId, bool rvAvailable,
                                    bool lifeAvailable, bool videoUsed, bool lifeUsed, bool iapBuy,
                                    int32_t reviveCounter, int32_t popupType) {
    if (zarnAnalytics) {
        zarnAnalytics->ReviveReport(levelConfigId, rvAvailable, lifeAvailable, videoUsed, lifeUsed,
                                    iapBuy, reviveCounter, popupType);
    }
}

void AnalyticsService::CinemaReport(const std::string& seriesId, const std::string& episodeId,
                                    const std::string& actionType, int32_t duration,
                                    const std::string& completedStatus) {
    if (zarnAnalytics)
        zarnAnalytics->CinemaReport(seriesId, episodeId, actionType, duration, completedStatus);
}

void AnalyticsService::CustomReport(const std::string& endPoint, const std::string& data) {
    if (zarnAnalytics) zarnAnalytics->CustomReport(endPoint, data);
}

}  // namespace publishing
