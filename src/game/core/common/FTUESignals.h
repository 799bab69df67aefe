#pragma once
// The first-run signals that the title and the map share: a scene asks its first-run control to
// start, and the control reports that it has nothing left to do; the map has a second pair for
// the first-run steps after a show. FTUESceneFlowModule binds all four.
#include "platform/ioc/Signal.h"

namespace game {

class FTUEStartSceneFlowSignal : public ioc::Signal<> {};
class FTUESceneFlowEndedSignal : public ioc::Signal<> {};
class FTUEStartEndShowFlowSignal : public ioc::Signal<> {};
class FTUEEndShowFlowEndedSignal : public ioc::Signal<> {};

}  // namespace game
