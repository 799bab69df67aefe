/*
 * Serves two analytics interfaces from one object whose sole state is the targets value.
 * SetTargets stores it and Targets reads it back, but events are logged whatever it holds, even
 * when a call passes targets of its own. The reporting methods return nothing, so a caller gets no
 * sign that an event went nowhere.
 */
#pragma once
// The analytics when the configuration binds none: it keeps its targets and only logs what it is
// asked (names and ids, never parameters or report bodies).
#include "kernel/interfaces/IAnalyticsService.h"
#include "kernel/interfaces/IZarnAnalyticsProvider.h"

namespace kernel {

class NullAnalyticsProvider : public IAnalyticsService, public IZarnAnalyticsProvider {
public:
    int64_t Targets() const override { return Targets_; }
    void SetTargets(int64_t targets) override { Targets_ = targets; }
    void LogEvent(const std::string& name, const AnalyticsParams& params, bool timed) override;
    void LogEvent(int64_t targets, const std::string& name, const AnalyticsParams& params,
                  bool timed) override;
    void EndLogEvent(const std::string& name, const AnalyticsParams& params) override;

    void ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable,
                      bool videoUsed, bool lifeUsed, bool iapBuy, int32_t reviveCounter,
                      int32_t popupType) override;
    void LevelReport(const std::optional<std::string>& levelConfigId, bool won, bool firstTime,
                     bool firstWin, int32_t score) override;
    void CinemaReport(const std::string& seriesId, const std::string& episodeId,
                      const std::string& actionType, int32_t duration,
                      const std::string& completedStatus) override;
    void CustomReport(const std::string& endPoint, const std::string& data) override;

private:
    // SetTargets replaces this value whole rather than merging into it; until its first call,
    // Targets gives the value set here.
    int64_t Targets_ = AnalyticsTargets::ANALYTICS_TARGET_FLURRY;
};

}  // namespace kernel
