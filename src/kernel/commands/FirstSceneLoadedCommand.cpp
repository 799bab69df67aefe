/*
 * Logs the scene's name and, on mobile only, sends the start-up time as an analytics event.
 */
#include "kernel/commands/FirstSceneLoadedCommand.h"

#include "engine/App.h"
#include "engine/Time.h"

namespace kernel {

void FirstSceneLoadedCommand::Execute() {
    LogUntagged("FirstSceneLoadedCommand - Scene name :" + sceneName);
    if (!eng::App::IsMobile()) return;
    ReportLoadingTime();
}

void FirstSceneLoadedCommand::ReportLoadingTime() {
    // Whole seconds only: 7.9 becomes 7, in the log line and the event alike.
    const int seconds = static_cast<int>(eng::Time::RealTimeSinceStartup());  // truncated
    Log("ReportLoadingTime - " + std::to_string(seconds) + "s");
    // The service is an optional injection; without it the time is still logged.
    if (!analyticsService) return;
    analyticsService->LogEvent(
        AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA, "loadingTime",
        {{"clientVersion", appInfoService ? appInfoService->BundleVersion() : std::string()},
         {"loadingTime", std::to_string(seconds)},
         {"platform", "ANDROID"}},
        false);
}

}  // namespace kernel
