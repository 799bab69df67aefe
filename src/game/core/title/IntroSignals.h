#pragma once
// The opening cinematic's three reports to the title: played to its end, its scene unloaded after
// that end (sent by the title), and left with the back key. IntroModule binds them.
#include "platform/ioc/Signal.h"

namespace game {

class IntroEndedSignal : public ioc::Signal<> {};
class IntroCleanedSignal : public ioc::Signal<> {};
class IntroInterruptedSignal : public ioc::Signal<> {};

}  // namespace game
