#pragma once
// The contest's three signals, made on first use and living for the whole run. They are not
// bound in a context: every listener in any scene hears every dispatch, so a view removes the
// listeners it added when it is destroyed.
#include "game/contest/show/ContestSceneStep.h"
#include "platform/ioc/Signal.h"

namespace game {

// That step of the show has finished.
class ContestStepSignal : public ioc::Signal<ContestSceneStep> {};
// The show's result is decided; true when the player failed.
class ContestSaveSignal : public ioc::Signal<bool> {};
// The device renders more than 15 frames a second.
class DeviceCheckFPSSignal : public ioc::Signal<bool> {};

class ContestSignals {
public:
    static ContestStepSignal& ContestStepSingal();
    static ContestSaveSignal& ContestSaveSingal();
    static DeviceCheckFPSSignal& DeviceCheckFPSSingal();
};

}  // namespace game
