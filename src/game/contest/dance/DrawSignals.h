#pragma once
// The signals between the dance, the prompt view and the stroke input, made on first use and
// living for the whole run. They are not bound in a context: every listener in any scene hears
// every dispatch, so a view removes the listeners it added when it is destroyed.
#include <cstdint>

#include "engine/Math.h"
#include "platform/ioc/Signal.h"
#include "platform/shape/Result.h"

namespace game {

// A prompt opens for the gesture id (base-100 pairs of shape numbers, lowest first).
class PlayDrawSignal : public ioc::Signal<int32_t> {};
// A finished stroke with its score against every loaded template.
class DrawGestureSignal : public ioc::Signal<const shape::Result&> {};
// The prompt's last shape was traced: where (in the interface camera's world), and complete.
class DrawSuccessSignal : public ioc::Signal<eng::Vector3, bool> {};
class DrawMissSignal : public ioc::Signal<> {};
class DrawEnableSignal : public ioc::Signal<bool> {};
// Closes an open prompt without a result.
class InterruptDrawSignal : public ioc::Signal<> {};

class DrawSignals {
public:
    static PlayDrawSignal& PlayDrawSingal();
    static DrawGestureSignal& DrawGesture();
    static DrawSuccessSignal& DrawSuccess();
    static DrawMissSignal& DrawMiss();
    static DrawEnableSignal& DrawEnable();
    static InterruptDrawSignal& InterruptDraw();
};

}  // namespace game
