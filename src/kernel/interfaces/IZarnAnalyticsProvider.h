#pragma once
// The game-server analytics reports (the online services provide them; the economy sends level
// reports).
#include <cstdint>
#include <optional>
#include <string>

namespace kernel {

class IZarnAnalyticsProvider {
public:
    virtual ~IZarnAnalyticsProvider() = default;
    // A provider without the report drops it.
    virtual void ReviveReport(const std::string& /*levelConfigId*/, bool /*rvAvailable*/,
                              bool /*lifeAvailable*/, bool /*videoUsed*/, bool /*lifeUsed*/,
                              bool /*iapBuy*/, int32_t /*reviveCounter*/, int32_t /*popupType*/) {}
    // The end of a level; no id when the match had no level.
    virtual void LevelReport(const std::optional<std::string>& levelConfigId, bool won,
                             bool firstTime, bool firstWin, int32_t score) = 0;
    virtual void CinemaReport(const std::string& /*seriesId*/, const std::string& /*episodeId*/,
                              const std::string& /*actionType*/, int32_t /*duration*/,
                              const std::string& /*completedStatus*/) {}
    virtual void CustomReport(const std::string& /*endPoint*/, const std::string& /*data*/) {}
};

// Where no analytics are bound: nothing is reported.
class NullZarnAnalyticsProvider : public IZarnAnalyticsProvider {
public:
    void LevelReport(const std::optional<std::string>& /*levelConfigId*/, bool /*won*/,
                     bool /*firstTime*/, bool /*firstWin*/, int32_t /*score*/) override {}
};

}  // namespace kernel
