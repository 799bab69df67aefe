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
    const int seconds = static_cast<int>(eng::Time::RealTimeSinceStartup());  // truncated
    Log("ReportLoadingTime - " + std::to_string(seconds) + "s");
    // The "loadingTime" analytics event (clientVersion, loadingTime, platform ANDROID) goes out
    // through the analytics service once the publishing layer offers one.
}

}  // namespace kernel
