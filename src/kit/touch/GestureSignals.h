#pragma once
// The kit's gesture signals, singletons of the game context: the gesture host re-dispatches the
// recognisers' records on them and the scenes' touch controls listen.
#include "platform/gesture/GestureRecords.h"
#include "platform/ioc/Signal.h"

namespace kit {

class TapGestureSignal : public ioc::Signal<gest::TapGesture> {};
class DragGestureSignal : public ioc::Signal<gest::DragGesture> {};
class PinchGestureSignal : public ioc::Signal<gest::PinchGesture> {};
class SwipeGestureSignal : public ioc::Signal<gest::SwipeGesture> {};
// A two-finger drag carries the same record kind as a one-finger drag.
class TwoFingerDragGestureSignal : public ioc::Signal<gest::DragGesture> {};
class TwistGestureSignal : public ioc::Signal<gest::TwistGesture> {};
class DownEventSignal : public ioc::Signal<gest::FingerDownEvent> {};
class UpEventSignal : public ioc::Signal<gest::FingerUpEvent> {};
// Switches the host's re-dispatching on (true) or off (false).
class EnableFingerGestureSignal : public ioc::Signal<bool> {};
// Sent when the application goes to the background or quits; nothing acts on it beyond its
// own listeners.
class RequestGeneralLocalNotificationSignal : public ioc::Signal<> {};

}  // namespace kit
