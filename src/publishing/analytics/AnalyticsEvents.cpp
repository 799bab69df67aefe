#include "publishing/analytics/AnalyticsEvents.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/Time.h"

namespace publishing {

int AnalyticsEvents::GamePlayMinutes() {
    const int minutes = static_cast<int>(eng::Time::RealTimeSinceStartup() / 60);
    return std::clamp(minutes, 0, kMaxGamePlayMinutes);
}

void AnalyticsEvents::ReportGenericEvent(const std::string& name,
                                         const kernel::AnalyticsParams& extra) {
    parameters["game_time"] = std::to_string(GamePlayMinutes());
    for (const auto& [key, value] : extra) parameters[key] = value;
    if (analyticsService) {
        analyticsService->LogEvent(kernel::AnalyticsTargets::ANALYTICS_TARGET_FLURRY, name,
                                   parameters, false);
    }
    for (const auto& [key, value] : parameters)
        eng::Console::Log("AnalyticsEvents - " + name + " : " + key + " = " + value);
}

}  // namespace publishing
