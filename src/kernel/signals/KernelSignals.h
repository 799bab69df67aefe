#pragma once
// The kernel's life-cycle signals. The main context binds each as a singleton shared across
// contexts; the game context binds its own StartSignal, which nobody sends.
#include <string>

#include "platform/ioc/Signal.h"

namespace kernel {

// Sent once for the main context, at the end of the frame in which the contexts were built.
class StartSignal : public ioc::Signal<> {};
// The scene's name, once its scene controller reports it started.
class StartSceneSignal : public ioc::Signal<std::string> {};
// The scene's name, on the scene manager's first "scene loaded"; once per run.
class FirstSceneLoadedSignal : public ioc::Signal<std::string> {};
class GamePausedSignal : public ioc::Signal<> {};
class GameQuitSignal : public ioc::Signal<> {};
// The main context's start sequence has finished its initialisation.
class InitDoneSignal : public ioc::Signal<> {};
// A context's object is being destroyed.
class OnDestroySignal : public ioc::Signal<> {};
// Seconds spent paused.
class GameResumedSignal : public ioc::Signal<float> {};
class FocusLostSignal : public ioc::Signal<> {};
class FocusGainedSignal : public ioc::Signal<> {};
// Paused (true) or resumed.
class OnApplicationPauseSignal : public ioc::Signal<bool> {};
// Pause (true) or resume the game's music.
class PauseGameMusicSignal : public ioc::Signal<bool> {};
// A ticker timer's id, each time it reaches zero.
class TimerLoopCompleteSignal : public ioc::Signal<std::string> {};
// Asks for the platform games service's achievements screen (the online layer opens it).
class RequestShowAchievementsSignal : public ioc::Signal<> {};

}  // namespace kernel
