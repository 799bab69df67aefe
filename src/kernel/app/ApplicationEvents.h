#pragma once
// The forwarder behind IApplicationEvents: six events of its own, fed by the kernel's events of
// the same names. The kernel makes it first thing, so its subscribers hear each event before the
// handlers subscribed to the kernel directly.
#include "kernel/app/IApplicationEvents.h"

namespace kernel {

class GameApplication;

// The name is spelled so.
class ApplicaitonEvents : public IApplicationEvents {
public:
    explicit ApplicaitonEvents(GameApplication& application);
    Event<>& GainedFocus() override { return gainedFocus_; }
    Event<>& LostFocus() override { return lostFocus_; }
    Event<>& Paused() override { return paused_; }
    Event<float>& Resumed() override { return resumed_; }
    Event<>& Quit() override { return quit_; }
    Event<int>& LevelLoaded() override { return levelLoaded_; }

private:
    Event<> gainedFocus_, lostFocus_, paused_, quit_;
    Event<float> resumed_;
    Event<int> levelLoaded_;
};

}  // namespace kernel
