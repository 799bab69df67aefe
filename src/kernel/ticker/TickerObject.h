#pragma once
// One running countdown of the ticker service.
#include <chrono>
#include <optional>
#include <string>

#include "engine/Routine.h"

namespace kernel {

struct TickerObject {
    eng::RoutineHandle routine;  // empty before it starts and after it ends
    // The previous step's clock reading, to the whole second; none before the first step.
    std::optional<std::chrono::system_clock::time_point> lastSystemTime;
    bool stop = false;  // ends the timer at its next step
    float minutes = 0;
    float seconds = 0;
    float timeLeft = 0;
    std::string timerCounter;
    // The clock chosen at the first step and kept: readings of two clocks do not subtract.
    bool onGameClock = false;
};

}  // namespace kernel
