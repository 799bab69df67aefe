#pragma once
// The framework's analytics: named events go to the SDK's analytics service with a targets mask
// (the service's own, FLURRY by default, or the caller's); game-server reports go to the
// game-server analytics provider. Until the SDK is set up there is no analytics service and
// events are dropped; the service is asked for again on the next event.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "kernel/interfaces/IAnalyticsService.h"
#include "kernel/interfaces/IZarnAnalyticsProvider.h"
#include "publishing/yoxa/IYoxaServiceManager.h"

namespace publishing {

class AnalyticsService : public kernel::IAnalyticsService {
public:
    std::shared_ptr<kernel::IZarnAnalyticsProvider> zarnAnalytics;

    template <class I>
    void Inject(I& in) {
        in(zarnAnalytics);
    }

    int64_t Targets() const override { return Targets_; }
    void SetTargets(int64_t targets) override { Targets_ = targets; }
    void LogEvent(const std::string& name, const kernel::AnalyticsParams& params,
                  bool timed) override;
    void LogEvent(int64_t targets, const std::string& name, const kernel::AnalyticsParams& params,
                  bool timed) override;
    void EndLogEvent(const std::string& name, const kernel::AnalyticsParams& params) override;

    void LevelReport(const std::optional<std::string>& levelConfigId, bool won, bool firstTime,
                     bool firstWin, int32_t score);
    void ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable,
                      bool videoUsed, bool lifeUsed, bool iapBuy, int32_t reviveCounter,
                      int32_t popupType);
    void CinemaReport(const std::string& seriesId, const std::string& episodeId,
                      const std::string& actionType, int32_t duration,
                      const std::string& completedStatus);
    void CustomReport(const std::string& endPoint, const std::string& data);

private:
    // Null until the SDK offers one.
    IYoxaAnalytics* Sdk();

    int64_t Targets_ = kernel::AnalyticsTargets::ANALYTICS_TARGET_FLURRY;
    std::shared_ptr<IYoxaAnalytics> sdk_;
};

}  // namespace publishing
