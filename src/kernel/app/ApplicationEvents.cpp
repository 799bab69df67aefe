/*
 * Passes application callbacks on in two stages: the kernel's handlers log and raise its own
 * events, and the forwarder raises each again on a matching event for its subscribers. The pause
 * handler also measures the pause, through a start time and an open flag shared by the paused and
 * resumed calls.
 */
#include "kernel/app/ApplicationEvents.h"

#include "engine/Time.h"
#include "foundation/log/LoggerModules.h"
#include "foundation/text/Format.h"
#include "kernel/app/GameApplication.h"

namespace kernel {

using foundation::CoreLogger;
using foundation::Format;
using foundation::LoggerModules;

ApplicaitonEvents::ApplicaitonEvents(GameApplication& application) {
    // These handlers capture the forwarder and are not unsubscribed here, so it has to stay at the
    // same address for as long as the kernel raises events. The kernel holds it by unique_ptr.
    application.GainedFocus.Subscribe([this] { gainedFocus_.Raise(); });
    application.LostFocus.Subscribe([this] { lostFocus_.Raise(); });
    application.Paused.Subscribe([this] { paused_.Raise(); });
    application.Resumed.Subscribe([this](float seconds) { resumed_.Raise(seconds); });
    application.Quit.Subscribe([this] { quit_.Raise(); });
    application.LevelLoaded.Subscribe([this](int index) { levelLoaded_.Raise(index); });
}

void GameApplication::OnAppFocus(bool focused) {
    const float now = eng::Time::RealTimeSinceStartup();
    if (focused) {
        CoreLogger::LogInfo(LoggerModules::GameApplication,
                            [&] { return Format("Game gained focus at time: {0}", now); });
        GainedFocus.Raise();
    } else {
        CoreLogger::LogInfo(LoggerModules::GameApplication,
                            [&] { return Format("Game lost focus at time: {0}", now); });
        LostFocus.Raise();
    }
}

void GameApplication::OnAppPaused(bool paused) {
    const float now = eng::Time::RealTimeSinceStartup();
    if (paused) {
        CoreLogger::LogInfo(LoggerModules::GameApplication,
                            [&] { return Format("Game Paused at time {0}", now); });
        // A second pause without a resume moves the start: pauses at 10 and 12 followed by a
        // resume at 15 report 3 seconds.
        _pauseStart = now;
        _pauseOpen = true;
        Paused.Raise();
        return;
    }
    // A resume without an open pause lasted no time; it does not count the whole uptime.
    const float lasted = _pauseOpen ? now - _pauseStart : 0.0f;
    CoreLogger::LogInfo(LoggerModules::GameApplication, [&] {
        return Format("Game Resumed at time {0}, after {1} seconds", now, lasted);
    });
    Resumed.Raise(lasted);
    _pauseStart = 0;
    // With the pause closed, another resume straight after this one reports 0 seconds.
    _pauseOpen = false;
}

void GameApplication::OnAppQuit() {
    CoreLogger::LogInfo(LoggerModules::GameApplication, "application quit!");
    Quit.Raise();
}

void GameApplication::OnLevelLoaded(int buildIndex) { LevelLoaded.Raise(buildIndex); }

}  // namespace kernel
