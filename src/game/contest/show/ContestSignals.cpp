#include "game/contest/show/ContestSignals.h"

namespace game {

// Function statics: made on first use, and never destroyed before a listener that outlives a
// scene has gone.
ContestStepSignal& ContestSignals::ContestStepSingal() {
    static auto* signal = new ContestStepSignal();
    return *signal;
}

ContestSaveSignal& ContestSignals::ContestSaveSingal() {
    static auto* signal = new ContestSaveSignal();
    return *signal;
}

DeviceCheckFPSSignal& ContestSignals::DeviceCheckFPSSingal() {
    static auto* signal = new DeviceCheckFPSSignal();
    return *signal;
}

}  // namespace game
