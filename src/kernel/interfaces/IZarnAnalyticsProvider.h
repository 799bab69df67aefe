#pragma once
// The game-server analytics reports the economy sends (the publishing services provide them).
#include <cstdint>
#include <optional>
#include <string>

namespace kernel {

class IZarnAnalyticsProvider {
public:
    virtual ~IZarnAnalyticsProvider() = default;
    // The end of a level; no id when the match had no level.
    virtual void LevelReport(const std::optional<std::string>& levelConfigId, bool won,
                             bool firstTime, bool firstWin, int32_t score) = 0;
};

// Where no analytics are bound: nothing is reported.
class NullZarnAnalyticsProvider : public IZarnAnalyticsProvider {
public:
    void LevelReport(const std::optional<std::string>& /*levelConfigId*/, bool /*won*/,
                     bool /*firstTime*/, bool /*firstWin*/, int32_t /*score*/) override {}
};

}  // namespace kernel
