#pragma once
// The application's focus, pause, quit and level-loaded events as the rest of the system reaches
// them through the kernel.
#include "kernel/tasks/Event.h"

namespace kernel {

class IApplicationEvents {
public:
    virtual ~IApplicationEvents() = default;
    virtual Event<>& GainedFocus() = 0;
    virtual Event<>& LostFocus() = 0;
    virtual Event<>& Paused() = 0;
    // Seconds of real time that the pause lasted.
    virtual Event<float>& Resumed() = 0;
    virtual Event<>& Quit() = 0;
    // The build index of the loaded scene.
    virtual Event<int>& LevelLoaded() = 0;
};

}  // namespace kernel
