#include "game/contest/dance/DrawSignals.h"

namespace game {

namespace {

// Made on first use, and never destroyed before a listener that outlives a scene has gone.
template <class S>
S& Static() {
    static auto* signal = new S();
    return *signal;
}

}  // namespace

PlayDrawSignal& DrawSignals::PlayDrawSingal() { return Static<PlayDrawSignal>(); }
DrawGestureSignal& DrawSignals::DrawGesture() { return Static<DrawGestureSignal>(); }
DrawSuccessSignal& DrawSignals::DrawSuccess() { return Static<DrawSuccessSignal>(); }
DrawMissSignal& DrawSignals::DrawMiss() { return Static<DrawMissSignal>(); }
DrawEnableSignal& DrawSignals::DrawEnable() { return Static<DrawEnableSignal>(); }
InterruptDrawSignal& DrawSignals::InterruptDraw() { return Static<InterruptDrawSignal>(); }

}  // namespace game
