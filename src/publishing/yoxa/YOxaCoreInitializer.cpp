/*
 * Brings the SDK up on mobile and turns what the hub reports into the session-start and restart
 * signals. SetupYoxaCommand runs Init, whose promise resolves even on desktop, where Setup is
 * skipped, so a resolved promise does not mean that the SDK is ready. That news comes separately,
 * through OnYoxaReady.
 */
#include "publishing/yoxa/YOxaCoreInitializer.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "publishing/yoxa/YOXAMgr.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace publishing {

ioc::Promise<> YOxaCoreInitializer::Init() {
    if (firstSceneLoadedSignal)
        firstSceneLoadedSignal->AddOnce([this](const std::string&) { firstSceneLoaded = true; },
                                        this);
    // Subscribed ahead of Setup below, so that an event raised while the SDK starts already finds
    // its handlers.
    if (YoxaEventSystem* hub = YoxaEventSystem::Instance(); hub && eng::App::IsMobile()) {
        hub->onYoxaReady.Subscribe([this] { OnYoxaReady(); });
        hub->onResumeEvent.Subscribe([this](AppLifeCycleResumeState s) { OnYoxaResumed(s); });
    }
    if (eng::App::IsMobile()) {
        eng::Console::Log("--------- Initializing YOXA Core");
        YOXAMgr::Instance().Setup({}, {});
    }
    initializedPromise.Resolve();
    return initializedPromise;
}

void YOxaCoreInitializer::OnYoxaReady() {
    eng::Console::Log("YoxaCoreInitialzer : YOXA is Ready - attempting to display session start");
    if (yoxaSessionStartSignal) yoxaSessionStartSignal->Dispatch();
}

void YOxaCoreInitializer::OnYoxaResumed(AppLifeCycleResumeState state) {
    const std::string loaded = firstSceneLoaded ? "True" : "False";
    eng::Console::Log(std::string("Yoxa.OnYoxaResumed :") + ResumeStateName(state) +
                      ", First scene loaded: " + loaded);
    // Other states are only logged. ALCRS_RESTART_APP with firstSceneLoaded still false writes
    // both log lines but dispatches nothing, so a restart is signalled only once a scene is up.
    if (state != AppLifeCycleResumeState::ALCRS_RESTART_APP) return;
    eng::Console::Log("OnYoxaResumed.AppRestart -" + loaded);
    if (firstSceneLoaded && yoxaRestartAppSignal) yoxaRestartAppSignal->Dispatch();
}

void SetupYoxaCommand::Execute() {
    eng::Console::Log("SetupYoxaCommand: Execute");
    if (!initializer) return;
    initializer->Init().Then([this] { Release(); });
    Retain();
}

}  // namespace publishing
